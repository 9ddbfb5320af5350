#include "kit/instanceguard.h"

#include "kit/messages.h"

#include "core/files/guardplace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdlib>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QLocalServer>
#include <QLocalSocket>
#endif

namespace kovr {

const char InstanceGuardName[] = "One_Instalation_Program_Kovrantel_12_June_2015";

#ifdef Q_OS_UNIX

namespace {

FolderFacts FactsOf(const QByteArray &path)
{
    struct stat st;
    if (::lstat(path.constData(), &st) != 0)
        return {};
    return {true, S_ISDIR(st.st_mode), unsigned(st.st_uid), unsigned(st.st_mode & 07777)};
}

// The runtime folder when it is the user's alone, else the program's folder
// in the user's cache, made private when it is new.
QString PrivateGuardFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const bool runtimePrivate = !runtime.isEmpty() && IsPrivateFolder(FactsOf(QFile::encodeName(runtime)), ::getuid());
    QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty())
        if (const passwd *pw = ::getpwuid(::getuid()))
            home = QFile::decodeName(pw->pw_dir);
    const QString folder = GuardFolder(runtime, runtimePrivate, qEnvironmentVariable("XDG_CACHE_HOME"), home);
    if (folder.isEmpty())
        return {};
    const QByteArray encoded = QFile::encodeName(folder);
    if (!FactsOf(encoded).Exists) {
        QDir().mkpath(QFileInfo(folder).path());
        ::mkdir(encoded.constData(), 0700);
    }
    return IsPrivateFolder(FactsOf(encoded), ::getuid()) ? folder : QString();
}

} // namespace

GuardResult TakeInstanceGuard(const QString &name, int size)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || size == 0)
        return GuardResult::IncorrectParameter;
    // Held for the rest of the process, never closed; the lock goes with the
    // process however it ends, and no child inherits it.
    static int held = -1;
    if (held >= 0)
        return GuardResult::First;
    const QString folder = PrivateGuardFolder();
    if (folder.isEmpty())
        return GuardResult::CannotCreate;
    const QByteArray path = QFile::encodeName(folder + u'/' + GuardFileName(trimmed));
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        struct stat st {};
        if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::getuid()) {
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
                held = fd;
                return GuardResult::First;
            }
            const bool taken = errno == EWOULDBLOCK;
            ::close(fd);
            return taken ? GuardResult::AlreadyRunning : GuardResult::CannotCreate;
        }
        // Not a file of ours (only someone with the rights to enter the
        // private folder could have put it there): it goes, and a new one
        // takes its place.
        if (fd >= 0)
            ::close(fd);
        else if (errno != ELOOP)
            return GuardResult::CannotCreate;
        ::unlink(path.constData());
    }
    return GuardResult::CannotCreate;
}

#else

namespace {

QString UserId()
{
    return qEnvironmentVariable("USERNAME");
}

} // namespace

GuardResult TakeInstanceGuard(const QString &name, int size)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || size == 0)
        return GuardResult::IncorrectParameter;
    const QString endpoint = trimmed + u'_' + UserId();
    {
        // Someone answers: the guard is held.
        QLocalSocket probe;
        probe.connectToServer(endpoint);
        if (probe.waitForConnected(200))
            return GuardResult::AlreadyRunning;
    }
    // Held for the rest of the process, never closed.
    static QLocalServer *server = nullptr;
    if (server)
        return GuardResult::First;
    auto *candidate = new QLocalServer();
    if (!candidate->listen(endpoint)) {
        const bool inUse = candidate->serverError() == QAbstractSocket::AddressInUseError;
        delete candidate;
        return inUse ? GuardResult::AlreadyRunning : GuardResult::CannotCreate;
    }
    server = candidate;
    return GuardResult::First;
}

#endif

GuardResult CheckInstanceGuard(const QString &name, int size)
{
    const GuardResult result = TakeInstanceGuard(name, size);
    if (result == GuardResult::IncorrectParameter)
        ShowMsg(QStringLiteral("Incorrect parameter"), MsgKind::Error);
    else if (result == GuardResult::CannotCreate)
        ShowMsg(QStringLiteral("Invalid memory allocate."), MsgKind::Error);
    return result;
}

} // namespace kovr
