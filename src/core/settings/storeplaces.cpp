#include "core/settings/storeplaces.h"

#include "core/diagnostics/exceptionlog.h"
#include "core/files/safefile.h"
#include "core/settings/settings.h"

#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <pwd.h>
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

StorePlaces ChooseStorePlaces(const QString &executable, const UserFolders &user, bool folderWritable,
                              bool recordBeside, bool userRecordExists)
{
    StorePlaces beside{SettingsPathFor(executable), SettingsPathFor(executable), LogPathFor(executable)};
    if (folderWritable)
        return beside;
    // Without a user folder there is no better place than the old one, where
    // saving fails as it always did.
    StorePlaces places = beside;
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

StorePlaces FindStorePlaces(const QString &executable, const QProcessEnvironment &env)
{
    const QString beside = SettingsPathFor(executable);
    const UserFolders user = UserFoldersFrom(env);
    const QString own = UserRecordPath(user);
    return ChooseStorePlaces(executable, user, CanReplaceFile(beside), QFileInfo(beside).isFile(),
                             !own.isEmpty() && QFileInfo(own).isFile());
}

} // namespace kovr
