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
#include <sys/file.h>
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

bool ReplaceFileContents(const QString &path, const QByteArray &bytes, int *error) noexcept
{
    int failure = 0;
    // The first failing step's error is the one worth telling.
    const auto check = [&failure](bool ok) {
        if (!ok && failure == 0)
            failure = errno != 0 ? errno : EIO;
        return ok;
    };
    try {
        const QByteArray target = QFile::encodeName(path);
        const QFileInfo info(path);
        QByteArray temp = TemporaryPattern(info);
        errno = 0;
        const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
        if (!check(fd >= 0)) {
            if (error)
                *error = failure;
            return false;
        }
        // Held while the file is written, so that the clean-up of an earlier
        // run's leftovers (RemoveLeftoverTemporaries) never takes a live one.
        (void)::flock(fd, LOCK_EX | LOCK_NB);
        // The new file keeps the permissions of the one it replaces, never
        // those of a link's target; a new one is the user's alone (mkostemp).
        struct stat old;
        bool ok = true;
        if (::lstat(target.constData(), &old) == 0 && S_ISREG(old.st_mode))
            ok = check(::fchmod(fd, old.st_mode & 0777) == 0);
        // Buffered writes report a full disk only at the flush; each step is
        // checked here, and the old file is replaced only after all of them.
        errno = 0;
        ok = ok && check(WriteAll(fd, bytes)) && check(::fsync(fd) == 0);
        ok = check(::close(fd) == 0) && ok;
        ok = ok && check(::rename(temp.constData(), target.constData()) == 0);
        if (!ok) {
            ::unlink(temp.constData());
            if (error)
                *error = failure;
            return false;
        }
        const QByteArray folder = QFile::encodeName(info.absolutePath());
        if (const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
            ::fsync(dir); // the rename itself; a folder that cannot be synced is no failure of the save
            ::close(dir);
        }
        if (error)
            *error = 0;
        return true;
    } catch (...) {
        if (error)
            *error = EIO;
        return false;
    }
}

int RemoveLeftoverTemporaries(const QString &path) noexcept
{
    try {
        const QFileInfo info(path);
        const QDir folder(info.absolutePath());
        int removed = 0;
        const QStringList names = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
        for (const QString &name : names) {
            if (!IsTemporaryNameFor(name, info.fileName()))
                continue;
            const QByteArray file = QFile::encodeName(folder.filePath(name));
            const int fd = ::open(file.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0)
                continue;
            struct stat opened {
            }, named{};
            // A save running now holds its lock; a killed one holds none.
            if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == ::geteuid() &&
                ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(file.constData(), &named) == 0 &&
                named.st_ino == opened.st_ino && named.st_dev == opened.st_dev && ::unlink(file.constData()) == 0)
                ++removed;
            ::close(fd);
        }
        return removed;
    } catch (...) {
        return 0;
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
        if (::mkdir(QFile::encodeName(clean).constData(), 0700) == 0)
            return true;
        const int failure = errno;
        if (QFileInfo(clean).isDir())
            return true;
        errno = failure; // the caller may tell why
        return false;
    } catch (...) {
        return false;
    }
}

bool AppendToFile(const QString &path, const QByteArray &bytes) noexcept
{
    try {
        const QByteArray name = QFile::encodeName(path);
        // No-follow for a link, non-blocking so that a pipe put in the
        // file's place cannot hold the program up. A file made here is
        // known as such, so that a failed first write removes it again.
        constexpr int flags = O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
        int fd = -1;
        bool created = false;
        for (int attempt = 0; attempt < 2 && fd < 0; ++attempt) {
            fd = ::open(name.constData(), flags);
            if (fd < 0 && errno == ENOENT) {
                fd = ::open(name.constData(), flags | O_CREAT | O_EXCL, 0600);
                created = fd >= 0;
            }
            if (fd < 0 && errno != EEXIST && errno != ENOENT)
                break; // EEXIST: made by another in between, opened as it stands
        }
        if (fd < 0)
            return false;
        struct stat st {};
        // A second hard link could be a way to reach someone else's file.
        bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1;
        ok = ok && WriteAll(fd, bytes) && ::fsync(fd) == 0;
        if (!ok && S_ISREG(st.st_mode)) {
            if (created)
                ::unlink(name.constData()); // a full disk leaves no empty file
            else
                (void)::ftruncate(fd, st.st_size); // no half line left behind
        }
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

bool ReplaceFileContents(const QString &path, const QByteArray &bytes, int *error) noexcept
{
    if (error)
        *error = EIO; // the save file names no system error; one for all
    try {
        QSaveFile file(path);
        // Unbuffered, so that a failed write is seen at the write and commit refuses.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        if (file.write(bytes) != bytes.size()) {
            file.cancelWriting();
            return false;
        }
        if (!file.commit())
            return false;
        if (error)
            *error = 0;
        return true;
    } catch (...) {
        return false;
    }
}

int RemoveLeftoverTemporaries(const QString &) noexcept
{
    return 0; // the save file there removes its own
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

bool IsTemporaryNameFor(const QString &candidate, const QString &fileName)
{
    const QString stem = u'.' + fileName + u'.';
    if (fileName.isEmpty() || candidate.size() != stem.size() + 6 || !candidate.startsWith(stem))
        return false;
    for (qsizetype i = stem.size(); i < candidate.size(); ++i) {
        const char16_t c = candidate[i].unicode();
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')))
            return false;
    }
    return true;
}

QString WriteFreshFile(const QString &folder, const QString &prefix, const QString &suffix, const QDateTime &now,
                       const QByteArray &bytes)
{
    // An empty or relative folder would be the working folder: a temporary
    // folder that cannot be found gives no file at all.
    if (!QDir::isAbsolutePath(folder) || !QFileInfo(folder).isDir())
        return QString();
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
