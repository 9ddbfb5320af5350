#include "core/settings/storeplaces.h"

#include "core/diagnostics/exceptionlog.h"
#include "core/files/safefile.h"
#include "core/settings/settings.h"

#include "buildsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kovr {

namespace {

// The XDG base: the variable when it holds an absolute path (a relative one
// is to be ignored), else the home folder with the default tail.
QString XdgBase(const QString &variable, const QString &home, const QString &tail)
{
    if (QDir::isAbsolutePath(variable))
        return QDir::cleanPath(variable);
    if (QDir::isAbsolutePath(home))
        return QDir::cleanPath(home + u'/' + tail);
    return {};
}

QString InAppFolder(const QString &base, const QString &file)
{
    return base.isEmpty() ? QString() : base + QStringLiteral("/kovrantel/") + file;
}

} // namespace

QString UserRecordPath(const UserFolders &user)
{
    return InAppFolder(XdgBase(user.ConfigHome, user.Home, QStringLiteral(".config")), QStringLiteral("kovrantel.ini"));
}

QString UserLogPath(const UserFolders &user)
{
    return InAppFolder(XdgBase(user.StateHome, user.Home, QStringLiteral(".local/state")),
                       QStringLiteral("kovrantel.log"));
}

StorePlaces ChooseStorePlaces(const QString &executable, const UserFolders &user, bool installed, bool folderWritable,
                              bool recordBeside, bool userRecordExists)
{
    StorePlaces beside{SettingsPathFor(executable), SettingsPathFor(executable), LogPathFor(executable)};
    if (folderWritable && !installed)
        return beside;
    // Without a user folder a copy of its own has no better place than the
    // old one, where saving fails as it always did; an installed program
    // never writes into its folder, so it saves nothing then.
    StorePlaces places = beside;
    if (installed)
        places.RecordWrite = places.Log = QString();
    if (const QString record = UserRecordPath(user); !record.isEmpty()) {
        places.RecordWrite = record;
        places.RecordRead = userRecordExists || !recordBeside ? record : beside.RecordRead;
    }
    if (const QString log = UserLogPath(user); !log.isEmpty())
        places.Log = log;
    return places;
}

UserFolders UserFoldersFrom(const QProcessEnvironment &env)
{
    UserFolders user{env.value(QStringLiteral("XDG_CONFIG_HOME")), env.value(QStringLiteral("XDG_STATE_HOME")),
                     env.value(QStringLiteral("HOME"))};
#ifdef Q_OS_UNIX
    if (!QDir::isAbsolutePath(user.Home)) {
        if (const passwd *pw = ::getpwuid(::getuid()); pw && pw->pw_dir)
            user.Home = QFile::decodeName(pw->pw_dir);
    }
#endif
    return user;
}

QStringList LogFallbacks(const QProcessEnvironment &env)
{
    const UserFolders user = UserFoldersFrom(env);
    QStringList places{UserLogPath(user), InAppFolder(XdgBase(env.value(QStringLiteral("XDG_CACHE_HOME")), user.Home,
                                                              QStringLiteral(".cache")),
                                                      QStringLiteral("kovrantel.log"))};
    QString temp = env.value(QStringLiteral("TMPDIR"));
    if (!QDir::isAbsolutePath(temp))
        temp = QStringLiteral("/tmp");
    // Never made: a temporary folder that is not there takes no log.
    if (QFileInfo(temp).isDir()) {
#ifdef Q_OS_UNIX
        const QString own = QStringLiteral("kovrantel-%1").arg(::getuid());
#else
        const QString own = QStringLiteral("kovrantel");
#endif
        places << QDir::cleanPath(temp) + u'/' + own + QStringLiteral("/kovrantel.log");
    }
    places.removeAll(QString());
    return places;
}

QString InstalledProgramFolder()
{
    return QStringLiteral(KOVR_INSTALL_BINDIR);
}

bool RunsFromFolder(const QString &executable, const QString &folder)
{
#ifdef Q_OS_UNIX
    const auto canonical = [](const QString &path) {
        char resolved[PATH_MAX];
        return ::realpath(QFile::encodeName(path).constData(), resolved) ? QByteArray(resolved) : QByteArray();
    };
    const QByteArray program = canonical(QFileInfo(executable).absolutePath());
    return !program.isEmpty() && program == canonical(folder);
#else
    const QString program = QFileInfo(QFileInfo(executable).absolutePath()).canonicalFilePath();
    return !program.isEmpty() && program.compare(QFileInfo(folder).canonicalFilePath(), Qt::CaseInsensitive) == 0;
#endif
}

bool HasInstalledLayout(const QString &executable)
{
    // Not cleaned: ".." is taken by the system after the folder (which may be
    // a handle's link) is reached, as the sound module's loading takes it.
    const QString module = QFileInfo(executable).absolutePath() +
                           QStringLiteral("/" KOVR_MODULE_DIR "/kovrantel-sound" KOVR_MODULE_SUFFIX);
#ifdef Q_OS_UNIX
    struct stat st {};
    return ::stat(QFile::encodeName(module).constData(), &st) == 0 && S_ISREG(st.st_mode);
#else
    return QFileInfo(module).isFile();
#endif
}

StorePlaces FindStorePlaces(const QString &executable, const QProcessEnvironment &env, const QString &installedFolder)
{
    const QString beside = SettingsPathFor(executable);
    const UserFolders user = UserFoldersFrom(env);
    const QString own = UserRecordPath(user);
    const bool installed = RunsFromFolder(executable, installedFolder) || HasInstalledLayout(executable);
    // An installed program does not even try a file in its folder.
    return ChooseStorePlaces(executable, user, installed, !installed && CanReplaceFile(beside),
                             QFileInfo(beside).isFile(), !own.isEmpty() && QFileInfo(own).isFile());
}

QString RunningProgramPath()
{
#ifdef Q_OS_LINUX
    static const QString path = [] {
        QByteArray target(PATH_MAX, '\0');
        const ssize_t n = ::readlink("/proc/self/exe", target.data(), size_t(target.size()));
        if (n <= 0 || n >= target.size())
            return QCoreApplication::applicationFilePath();
        target.truncate(n);
        const QString decoded = QFile::decodeName(target);
        if (QFile::encodeName(decoded) == target)
            return decoded;
        const qsizetype slash = target.lastIndexOf('/');
        const QByteArray folder = slash > 0 ? target.first(slash) : QByteArray("/");
        // Held for the run: every path beside the program goes through it.
        const int fd = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return decoded;
        return QStringLiteral("/proc/self/fd/%1/").arg(fd) + QFile::decodeName(target.sliced(slash + 1));
    }();
    return path;
#else
    return QCoreApplication::applicationFilePath();
#endif
}

} // namespace kovr
