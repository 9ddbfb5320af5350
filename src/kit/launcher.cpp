#include "kit/launcher.h"

#include "core/text/librarytexts.h"
#include "kit/seams.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

// Interfaces are read from the system where it can say, so that the network
// library is not loaded at every start for this one question.
#if defined(Q_OS_UNIX)
#include <QMap>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#else
#include <QNetworkInterface>
#endif

namespace kovr {

namespace {

class RealLauncher : public Launcher {
public:
    bool OpenUrl(const QUrl &url) override { return QDesktopServices::openUrl(url); }

    bool StartDetached(const QString &program, const QStringList &arguments) override
    {
        return QProcess::startDetached(program, arguments);
    }

    bool Exists(const QString &program) override { return !QStandardPaths::findExecutable(program).isEmpty(); }

    bool IsOnline() override { return AnyInterfaceOnline(CurrentInterfaces().values()); }
};

constexpr int FileNotFound = 2;
constexpr int PathNotFound = 3;
constexpr int AccessDenied = 5;
constexpr int NoAssociation = 31;

bool HasDirectoryPart(const QString &file)
{
    return file.contains(u'/') || file.contains(u'\\');
}

// A target like "https://..." or "mailto:..."; a one-letter scheme is a
// Windows drive ("C:\..."). Only schemes of pages, mail and files are
// handed on, so that a stored link cannot reach some other URL handler.
bool LooksLikeUrl(const QString &target, QUrl *url)
{
    const QUrl parsed(target, QUrl::TolerantMode);
    if (!parsed.isValid() || parsed.scheme().size() < 2)
        return false;
    *url = parsed;
    return true;
}

bool SchemeAllowed(const QUrl &url)
{
    static const QStringList allowed{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("ftp"),
                                     QStringLiteral("mailto"), QStringLiteral("file")};
    return allowed.contains(url.scheme().toLower());
}

int Opened(bool ok)
{
    return ok ? ShellSuccess : NoAssociation;
}

} // namespace

Launcher &DefaultLauncher()
{
    static RealLauncher launcher;
    return launcher;
}

QMap<QString, InterfaceState> CurrentInterfaces()
{
    QMap<QString, InterfaceState> states;
#if defined(Q_OS_UNIX)
    ifaddrs *list = nullptr;
    if (getifaddrs(&list) != 0)
        return states;
    // One entry per address (and one for the link itself), each with the flags.
    for (const ifaddrs *a = list; a; a = a->ifa_next) {
        InterfaceState &state = states[QString::fromLocal8Bit(a->ifa_name)];
        state.Up = a->ifa_flags & IFF_UP;
        state.Running = a->ifa_flags & IFF_RUNNING;
        state.Loopback = a->ifa_flags & IFF_LOOPBACK;
        if (a->ifa_addr && (a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6))
            ++state.Addresses;
    }
    freeifaddrs(list);
#else
    for (const QNetworkInterface &i : QNetworkInterface::allInterfaces()) {
        const auto flags = i.flags();
        states.insert(i.name(), {flags.testFlag(QNetworkInterface::IsUp), flags.testFlag(QNetworkInterface::IsRunning),
                                 flags.testFlag(QNetworkInterface::IsLoopBack), int(i.addressEntries().size())});
    }
#endif
    return states;
}

bool AnyInterfaceOnline(const QList<InterfaceState> &interfaces)
{
    for (const InterfaceState &i : interfaces)
        if (i.Up && i.Running && !i.Loopback && i.Addresses > 0)
            return true;
    return false;
}

int RunProgram(const QString &file, const QStringList &parameters, const QString &verb, const QString &folder)
{
    const QString target = file.trimmed();
    if (target.isEmpty())
        return FileNotFound;
    const QString v = verb.trimmed().toLower();
    const bool open = v.isEmpty() || v == u"open";
    if (!open && v != u"explore")
        return NoAssociation;

    Launcher &launch = Launch();
    const QFileInfo info(folder.isEmpty() ? target : QDir(folder).filePath(target));
    // A program is run only when named by a path or found on the search
    // path, never picked up from the current folder by a bare name.
    const bool explicitPath = HasDirectoryPart(target) || !folder.isEmpty() || info.isAbsolute();
    if (info.exists()) {
        if (info.isDir())
            return Opened(launch.OpenUrl(QUrl::fromLocalFile(info.absoluteFilePath())));
        if (!open)
            return NoAssociation;
        if (!info.isExecutable())
            return Opened(launch.OpenUrl(QUrl::fromLocalFile(info.absoluteFilePath())));
        if (explicitPath)
            return launch.StartDetached(info.absoluteFilePath(), parameters) ? ShellSuccess : AccessDenied;
    }
    QUrl url;
    if (LooksLikeUrl(target, &url))
        return open && SchemeAllowed(url) ? Opened(launch.OpenUrl(url)) : NoAssociation;
    if (!explicitPath) {
        if (open && launch.Exists(target))
            return launch.StartDetached(target, parameters) ? ShellSuccess : AccessDenied;
        return FileNotFound;
    }
    return info.absoluteDir().exists() ? FileNotFound : PathNotFound;
}

int OpenDocument(const QString &target)
{
    return RunProgram(target, {}, QStringLiteral("open"), {});
}

int OpenLink(const QString &target)
{
    return OpenDocument(target);
}

QString MailLink(const QString &address)
{
    // Everything but letters, digits, "@" and "-._~+" is encoded, so "?",
    // "&", "#", "%", ",", line breaks and blanks cannot end the address,
    // add a recipient or start another header.
    const QByteArray keep = "@+";
    return QStringLiteral("mailto:") + QString::fromLatin1(QUrl::toPercentEncoding(address.trimmed(), keep)) +
           QStringLiteral("?subject=") + QString::fromLatin1(QUrl::toPercentEncoding(ProgramName()));
}

int SendMail(const QString &address)
{
    return OpenDocument(MailLink(address));
}

int ReportShellError(int code)
{
    if (code <= 32)
        Messages().Show({ShellErrorText(code), MsgKind::Error});
    return code;
}

QStringList CalculatorPrograms()
{
#ifdef Q_OS_WIN
    return {QStringLiteral("calc")};
#else
    return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"), QStringLiteral("galculator"),
            QStringLiteral("mate-calc"),        QStringLiteral("xcalc"), QStringLiteral("qalculate-gtk")};
#endif
}

QString NoCalculatorText()
{
    // The shell's "file not found" names nothing; here the user learns what
    // was looked for and what to install.
    static const TextPair text{u"No standard calculator was found.\r\n"
                               u"Looked for the programs %1.\r\n"
                               u"The Debian package \u201c%2\u201d gives one: sudo apt install %2",
                               u"Стандартный калькулятор не найден.\r\n"
                               u"Искали программы %1.\r\n"
                               u"Его даёт пакет Debian \u00ab%2\u00bb: sudo apt install %2"};
    return text().arg(CalculatorPrograms().join(QStringLiteral(", ")), QStringLiteral("gnome-calculator"));
}

void StartCalculator(QWidget *owner)
{
    Q_UNUSED(owner);
    int code = FileNotFound;
    for (const QString &program : CalculatorPrograms()) {
        if (!Launch().Exists(program))
            continue;
        if (Launch().StartDetached(program, {}))
            return;
        code = AccessDenied;
    }
#ifndef Q_OS_WIN
    if (code == FileNotFound) {
        Messages().Show({NoCalculatorText(), MsgKind::Error});
        return;
    }
#endif
    ReportShellError(code);
}

} // namespace kovr
