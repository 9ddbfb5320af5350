#include "core/files/safefile.h"
#include "core/text/helpers.h"

#include <QDir>

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kovr {

#ifdef Q_OS_UNIX

namespace {

bool WriteAll(int fd, const QByteArray &bytes)
{
    const char *at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        at += n;
        left -= n;
    }
    return true;
}

// The temporary file's name pattern: hidden, beside the target.
QByteArray TemporaryPattern(const QFileInfo &info)
{
    return QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
}

} // namespace

bool ReplaceFileContents(const QString &path, const QByteArray &bytes) noexcept
{
    try {
        const QByteArray target = QFile::encodeName(path);
        const QFileInfo info(path);
        QByteArray temp = TemporaryPattern(info);
        const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
        if (fd < 0)
            return false;
        // The new file keeps the permissions of the one it replaces, never
        // those of a link's target; a new one is the user's alone (mkostemp).
        struct stat old;
        bool ok = true;
        if (::lstat(target.constData(), &old) == 0 && S_ISREG(old.st_mode))
            ok = ::fchmod(fd, old.st_mode & 0777) == 0;
        // Buffered writes report a full disk only at the flush; each step is
        // checked here, and the old file is replaced only after all of them.
        ok = ok && WriteAll(fd, bytes) && ::fsync(fd) == 0;
        ok = ::close(fd) == 0 && ok;
        ok = ok && ::rename(temp.constData(), target.constData()) == 0;
        if (!ok) {
            ::unlink(temp.constData());
            return false;
        }
        const QByteArray folder = QFile::encodeName(info.absolutePath());
        if (const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
            ::fsync(dir); // the rename itself; a folder that cannot be synced is no failure of the save
            ::close(dir);
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool CanReplaceFile(const QString &path) noexcept
{
    try {
        QByteArray temp = TemporaryPattern(QFileInfo(path));
        const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
        if (fd < 0)
            return false;
        ::close(fd);
        ::unlink(temp.constData());
        return true;
    } catch (...) {
        return false;
    }
}

bool MakePrivateFolders(const QString &folder) noexcept
{
    try {
        const QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
        if (QFileInfo(clean).isDir())
            return true;
        const QString parent = QFileInfo(clean).absolutePath();
        if (parent == clean || !MakePrivateFolders(parent))
            return false;
        // Another process may make it in between; then it is there all the same.
        return ::mkdir(QFile::encodeName(clean).constData(), 0700) == 0 || QFileInfo(clean).isDir();
    } catch (...) {
        return false;
    }
}

bool AppendToFile(const QString &path, const QByteArray &bytes) noexcept
{
    try {
        const QByteArray name = QFile::encodeName(path);
        // No-follow for a link, non-blocking so that a pipe put in the
        // file's place cannot hold the program up.
        const int fd =
            ::open(name.constData(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        struct stat st {};
        // A second hard link could be a way to reach someone else's file.
        bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1;
        ok = ok && WriteAll(fd, bytes) && ::fsync(fd) == 0;
        if (!ok && S_ISREG(st.st_mode))
            (void)::ftruncate(fd, st.st_size); // no half line left behind
        ok = ::close(fd) == 0 && ok;
        return ok;
    } catch (...) {
        return false;
    }
}

NewFileResult CreateNewFile(const QString &path, const QByteArray &bytes) noexcept
{
    try {
        const QByteArray name = QFile::encodeName(path);
        // O_EXCL fails on any existing name, a dangling link included.
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0)
            return errno == EEXIST || errno == ELOOP ? NewFileResult::Exists : NewFileResult::Failed;
        bool ok = ::fchmod(fd, 0600) == 0 && WriteAll(fd, bytes); // the umask may not take bits away only
        ok = ::close(fd) == 0 && ok;
        if (!ok) {
            ::unlink(name.constData());
            return NewFileResult::Failed;
        }
        return NewFileResult::Created;
    } catch (...) {
        return NewFileResult::Failed;
    }
}

#else

NewFileResult CreateNewFile(const QString &path, const QByteArray &bytes) noexcept
{
    try {
        if (QFileInfo(path).exists() || QFileInfo(path).isSymLink())
            return NewFileResult::Exists;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            return QFileInfo::exists(path) ? NewFileResult::Exists : NewFileResult::Failed;
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (file.write(bytes) != bytes.size()) {
            file.remove();
            return NewFileResult::Failed;
        }
        return NewFileResult::Created;
    } catch (...) {
        return NewFileResult::Failed;
    }
}

bool ReplaceFileContents(const QString &path, const QByteArray &bytes) noexcept
{
    try {
        QSaveFile file(path);
        // Unbuffered, so that a failed write is seen at the write and commit refuses.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        if (file.write(bytes) != bytes.size()) {
            file.cancelWriting();
            return false;
        }
        return file.commit();
    } catch (...) {
        return false;
    }
}

bool CanReplaceFile(const QString &path) noexcept
{
    try {
        const QFileInfo info(path);
        QTemporaryFile probe(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
        return probe.open();
    } catch (...) {
        return false;
    }
}

bool MakePrivateFolders(const QString &folder) noexcept
{
    try {
        return QDir().mkpath(folder);
    } catch (...) {
        return false;
    }
}

bool AppendToFile(const QString &path, const QByteArray &bytes) noexcept
{
    try {
        if (QFileInfo(path).isSymLink())
            return false;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            return false;
        const qint64 size = file.size();
        if (file.write(bytes) != bytes.size() || !file.flush()) {
            file.resize(size);
            return false;
        }
        return true;
    } catch (...) {
        return false;
    }
}

#endif

QString WriteFreshFile(const QString &folder, const QString &prefix, const QString &suffix, const QDateTime &now,
                       const QByteArray &bytes)
{
    // A second's worth of names: more than any run of windows opens.
    for (int step = 0; step < 1000; ++step) {
        const QString path = QDir(folder).filePath(TimeStampName(prefix, suffix, now.addMSecs(step)));
        switch (CreateNewFile(path, bytes)) {
        case NewFileResult::Created:
            return path;
        case NewFileResult::Exists:
            continue;
        case NewFileResult::Failed:
            return QString();
        }
    }
    return QString();
}

} // namespace kovr
