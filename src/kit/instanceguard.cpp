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
#include <cstring>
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

QString OwnerName(unsigned uid)
{
    const passwd *pw = ::getpwuid(uid);
    return pw ? QString::fromLocal8Bit(pw->pw_name) : QString();
}

// Every folder the guard may live in, by the user's environment.
QStringList CandidateFolders()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const bool runtimePrivate = !runtime.isEmpty() && IsPrivateFolder(FactsOf(QFile::encodeName(runtime)), ::getuid());
    QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty())
        if (const passwd *pw = ::getpwuid(::getuid()))
            home = QFile::decodeName(pw->pw_dir);
    return GuardFolders(runtime, runtimePrivate, qEnvironmentVariable("XDG_CACHE_HOME"), home, QDir::tempPath(),
                        ::getuid());
}

// The folder made when missing (private); empty when it is there and the
// user's alone, else what is in the way.
QString PrepareFolder(const QString &folder)
{
    const QByteArray encoded = QFile::encodeName(folder);
    if (!FactsOf(encoded).Exists) {
        QDir().mkpath(QFileInfo(folder).path());
        ::mkdir(encoded.constData(), 0700);
    }
    const FolderFacts facts = FactsOf(encoded);
    return GuardFolderProblem(facts, ::getuid(), OwnerName(facts.Owner));
}

enum class Lock { Taken, Held, Failed };

// Takes the lock file in a private folder. A file that is not the user's
// (left by a run as root, or put there by someone with the rights to enter)
// goes, and a new one takes its place: the folder is the user's, so it may.
Lock TakeLockFile(const QByteArray &path, int &held, QString &problem)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        struct stat st {};
        if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::getuid()) {
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
                held = fd;
                return Lock::Taken;
            }
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK)
                return Lock::Held;
            problem = QStringLiteral("не удаётся запереть: ") + QString::fromLocal8Bit(std::strerror(error));
            return Lock::Failed;
        }
        const int error = fd >= 0 ? 0 : errno;
        if (fd >= 0)
            ::close(fd);
        // Only a link, someone else's file or one that may not be opened
        // goes; any other failure leaves the name as it is.
        if (error != 0 && error != ELOOP && error != EACCES && error != EPERM && error != ENXIO) {
            problem = QStringLiteral("не удаётся создать: ") + QString::fromLocal8Bit(std::strerror(error));
            return Lock::Failed;
        }
        if (::unlink(path.constData()) != 0 && errno != ENOENT) {
            problem = QStringLiteral("принадлежит другому пользователю и не удаляется");
            return Lock::Failed;
        }
    }
    problem = QStringLiteral("не удаётся создать");
    return Lock::Failed;
}

} // namespace

GuardResult TakeInstanceGuard(const QString &name, int size, QString *obstacle)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || size == 0)
        return GuardResult::IncorrectParameter;
    // Held for the rest of the process, never closed; the lock goes with the
    // process however it ends, and no child inherits it.
    static int held = -1;
    if (held >= 0)
        return GuardResult::First;
    // The first place that is the user's alone serves; what was in the way
    // of the first place is what the user is told when none is.
    QString first;
    for (const QString &folder : CandidateFolders()) {
        QString problem = PrepareFolder(folder);
        QString path = folder;
        if (problem.isEmpty()) {
            path = folder + u'/' + GuardFileName(trimmed);
            switch (TakeLockFile(QFile::encodeName(path), held, problem)) {
            case Lock::Taken:
                return GuardResult::First;
            case Lock::Held:
                return GuardResult::AlreadyRunning;
            case Lock::Failed:
                break;
            }
        }
        if (first.isEmpty())
            first = QStringLiteral("«%1» %2").arg(QDir::toNativeSeparators(path), problem);
    }
    if (obstacle)
        *obstacle = first.isEmpty() ? QStringLiteral("не найдена ни папка пользователя, ни временная папка") : first;
    return GuardResult::CannotCreate;
}

#else

namespace {

QString UserId()
{
    return qEnvironmentVariable("USERNAME");
}

} // namespace

GuardResult TakeInstanceGuard(const QString &name, int size, QString *)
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
    QString obstacle;
    const GuardResult result = TakeInstanceGuard(name, size, &obstacle);
    if (result == GuardResult::IncorrectParameter)
        ShowMsg(QStringLiteral("Incorrect parameter"), MsgKind::Error);
    else if (result == GuardResult::CannotCreate)
        ShowMsg(GuardObstacleText(obstacle), MsgKind::Error);
    return result;
}

QString GuardObstacleText(const QString &obstacle)
{
    // Without a place named the library's own word is all there is to say.
    if (obstacle.isEmpty())
        return QStringLiteral("Invalid memory allocate.");
    return QStringLiteral("Не удаётся проверить, не запущена ли программа уже:\r\n%1.\r\n\r\n"
                          "Удалите мешающую папку или файл либо передайте их себе во владение\r\n"
                          "и запустите программу снова.")
        .arg(obstacle);
}

} // namespace kovr
