#pragma once
// What the About window tells about the machine: the system's name and
// version, the processor and its clock, and the desktop's system
// information programs. The text functions are pure; ReadMachineFacts asks
// the system.

#include <QLocale>
#include <QString>
#include <QStringList>
#include <functional>

namespace kovr {

// Measures the processor's clock in megahertz (0 when it cannot tell); it
// takes a quarter of a second. The program asks through ClockSpeedMhz (seams.h).
double MeasureClockSpeedNow();
// The first "cpu MHz" of a /proc/cpuinfo text; 0 without one.
double ClockSpeedFromCpuInfo(const QString &text);

// The line texts of the machine facts.
QString ProcessorTypeText(const QString &architecture);
// Whether the system is 64-bit: a 64-bit build, or a 32-bit one on a 64-bit processor.
QString BitnessText(int wordSize, const QString &architecture);
QString CpuCountText(int processors);
QString ClockSpeedText(double megahertz, const QLocale &locale);
// ",  major.minor.build  rest" from a kernel version such as "6.1.0-18-amd64".
QString SystemVersionText(const QString &kernelVersion);

// The lines as this machine fills them; the clock through ClockSpeedMhz (seams.h).
struct MachineFacts {
    QString Product; // the system's product name; empty when it has none
    QString Version;
    QString Type, Bitness, Cpus, Speed;
};
MachineFacts ReadMachineFacts(const QLocale &locale);

// The desktop's system information programs, tried in turn.
QStringList SystemInfoPrograms();

} // namespace kovr
