/*
 * Turns what the system reports about itself into the text lines of the machine facts. Small pure
 * functions each format one line from a plain value, and ReadMachineFacts feeds them from
 * QSysInfo, the ideal thread count and ClockSpeedMhz. On x86 builds the clock is measured by
 * timing the processor's time stamp counter over a quarter second. On other builds it is read from
 * /proc/cpuinfo or the cpufreq file. SystemInfoPrograms names the programs the desktop may offer
 * for more detail.
 */
#include "kit/machinefacts.h"
#include "kit/seams.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QRegularExpression>
#include <QSysInfo>
#include <QThread>

#if defined(__x86_64__) || defined(__i386__) || defined(_M_X64) || defined(_M_IX86)
// Only x86 and x86-64 builds get the __rdtsc counter; every other build reads the clock from
// system files instead.
#define KOVR_HAS_TSC 1
#if defined(_MSC_VER)
#include <intrin.h>
#else
#include <x86intrin.h>
#endif
#endif

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace kovr {

namespace {

// Returns megahertz from the first source that gives a positive number, or 0 when neither does;
// e.g. a cpuinfo_max_freq of "2400000" kilohertz yields 2400.0.
[[maybe_unused]] double ClockSpeedFromSystemFiles()
{
    QFile cpuinfo(QStringLiteral("/proc/cpuinfo"));
    if (cpuinfo.open(QIODevice::ReadOnly | QIODevice::Text)) {
        const double mhz = ClockSpeedFromCpuInfo(QString::fromLatin1(cpuinfo.readAll()));
        if (mhz > 0)
            return mhz;
    }
    // Processors whose cpuinfo has no clock line often publish it here, in kilohertz.
    QFile freq(QStringLiteral("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"));
    if (freq.open(QIODevice::ReadOnly | QIODevice::Text)) {
        bool ok = false;
        const double khz = QString::fromLatin1(freq.readAll()).trimmed().toDouble(&ok);
        if (ok && khz > 0)
            return khz / 1000.0;
    }
    return 0;
}

} // namespace

QString ProcessorTypeText(const QString &architecture)
{
    // Known architecture names map to fixed labels, e.g. "x86_64" gives "AMD_X8664, "; any other
    // non-empty name is shown as it is with the same trailing comma and space, and an empty one
    // gives an empty line.
    if (architecture == u"x86_64")
        return QStringLiteral("AMD_X8664, ");
    if (architecture == u"i386")
        return QStringLiteral("Intel Pentium, ");
    if (architecture == u"ia64")
        return QStringLiteral("INTEL_IA64, ");
    if (architecture == u"mips" || architecture == u"mips64")
        return QStringLiteral("Mips R4000, ");
    if (architecture.isEmpty())
        return {};
    return architecture + QStringLiteral(", ");
}

QString BitnessText(int wordSize, const QString &architecture)
{
    // The processor's architecture counts as well as the build's word size, so a 32-bit build
    // reporting "x86_64" still reads "64 bit, ".
    const bool system64 =
        wordSize == 64 || architecture.endsWith(u"64") || architecture == u"sparcv9" || architecture == u"s390x";
    return system64 ? QStringLiteral("64 bit, ") : QStringLiteral("32 bit, ");
}

QString CpuCountText(int processors)
{
    // One processor, or a count of 0 or less, gives an empty line; 8 gives "8 CPU,".
    return processors > 1 ? QStringLiteral("%1 CPU,").arg(processors) : QString();
}

QString ClockSpeedText(double megahertz, const QLocale &locale)
{
    QLocale grouped = locale;
    // Clears OmitGroupSeparator so thousands are always grouped; e.g. 2400 in an English locale
    // shows as "   2,400.00 MHz".
    grouped.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return QStringLiteral("   ") + grouped.toString(megahertz, 'f', 2) + QStringLiteral(" MHz");
}

QString SystemVersionText(const QString &kernelVersion)
{
    // Takes up to three dot-separated numbers and keeps everything after them as the rest; a
    // missing minor or build capture converts to 0, so "6" gives 6.0.0.
    static const QRegularExpression numbers(QStringLiteral("^\\s*(\\d+)(?:\\.(\\d+))?(?:\\.(\\d+))?(.*)$"),
                                            QRegularExpression::DotMatchesEverythingOption);
    int major = 0, minor = 0, build = 0;
    QString rest = kernelVersion;
    const QRegularExpressionMatch m = numbers.match(kernelVersion);
    // Text that does not start with a digit matches nothing: all three numbers stay 0 and the
    // whole text is the rest, e.g. "abc" gives ",  0.0.0  abc".
    if (m.hasMatch()) {
        major = m.captured(1).toInt();
        minor = m.captured(2).toInt();
        build = m.captured(3).toInt();
        rest = m.captured(4);
        // "-18-amd64" after "6.1.0" reads as a service-pack text "18-amd64".
        while (!rest.isEmpty() && QStringLiteral("-._+ ").contains(rest.front()))
            rest.remove(0, 1);
    }
    return QStringLiteral(",  %1.%2.%3  ").arg(major).arg(minor).arg(build) + rest.trimmed();
}

double ClockSpeedFromCpuInfo(const QString &text)
{
    // Multiline lets ^ match at each line's start and the match ignores case; only digits and dots
    // are captured, so "cpu MHz : 2400.000" gives 2400.
    static const QRegularExpression line(QStringLiteral("^cpu MHz\\s*:\\s*([0-9.]+)"),
                                         QRegularExpression::MultilineOption |
                                             QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = line.match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}

double MeasureClockSpeedNow()
{
#ifdef KOVR_HAS_TSC
#ifdef Q_OS_WIN
    // As undisturbed as the system lets us be for the quarter second.
    const HANDLE process = GetCurrentProcess();
    // On Windows the process and thread priorities are raised only for the measurement and both
    // are put back before returning.
    const HANDLE thread = GetCurrentThread();
    const DWORD savedClass = GetPriorityClass(process);
    const int savedPriority = GetThreadPriority(thread);
    SetPriorityClass(process, REALTIME_PRIORITY_CLASS);
    SetThreadPriority(thread, THREAD_PRIORITY_TIME_CRITICAL);
#endif
    // Pending events are handled and the thread rests 10 ms before the counter is first read; user
    // input is left queued throughout.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QThread::msleep(10);
    QElapsedTimer elapsed;
    const unsigned long long first = __rdtsc();
    elapsed.start();
    QThread::msleep(250);
    const unsigned long long second = __rdtsc();
    const qint64 nanoseconds = elapsed.nsecsElapsed();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
#ifdef Q_OS_WIN
    SetThreadPriority(thread, savedPriority);
    SetPriorityClass(process, savedClass);
#endif
    // A counter that did not advance or an interval of zero gives 0; otherwise e.g. 750,000,000
    // ticks over 250,000,000 ns gives 3000 MHz.
    if (second <= first || nanoseconds <= 0)
        return 0;
    // Counter ticks per microsecond of the time really slept.
    return double(second - first) * 1000.0 / double(nanoseconds);
#else
    return ClockSpeedFromSystemFiles();
#endif
}

MachineFacts ReadMachineFacts(const QLocale &locale)
{
    MachineFacts facts;
    facts.Product = QSysInfo::prettyProductName();
    facts.Version = SystemVersionText(QSysInfo::kernelVersion());
    const QString architecture = QSysInfo::currentCpuArchitecture();
    facts.Type = ProcessorTypeText(architecture);
    facts.Bitness = BitnessText(QSysInfo::WordSize, architecture);
    facts.Cpus = CpuCountText(QThread::idealThreadCount());
    const double mhz = ClockSpeedMhz();
    // A clock of 0 or less, or one that is not a number, is shown as 0.00 MHz.
    facts.Speed = ClockSpeedText(mhz > 0 ? mhz : 0.0, locale);
    return facts;
}

QStringList SystemInfoPrograms()
{
#ifdef Q_OS_WIN
    return {QStringLiteral("msinfo32.exe")};
#else
    // Tried in this order, so an installed hardinfo is chosen before any desktop monitor.
    return {QStringLiteral("hardinfo"),
            QStringLiteral("hardinfo2"),
            QStringLiteral("kinfocenter"),
            QStringLiteral("gnome-system-monitor"),
            QStringLiteral("plasma-systemmonitor"),
            QStringLiteral("ksysguard"),
            QStringLiteral("mate-system-monitor"),
            QStringLiteral("xfce4-taskmanager")};
#endif
}

} // namespace kovr
