#pragma once
// File writes that report every failure and never write through a link
// placed where the program's own file belongs.

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace kovr {

// Replaces the file with exactly these bytes: written to a new file beside
// it, flushed to the disk and renamed over the name, so a link standing
// there is replaced, not followed. On any failure the old file stays as it
// was and the result is false, with the system's error code of the step
// that failed in error (when given).
bool ReplaceFileContents(const QString &path, const QByteArray &bytes, int *error = nullptr) noexcept;

// The temporary files that ReplaceFileContents left beside this path when
// the program was killed between the write and the rename: hidden names of
// its own pattern (".<name>.XXXXXX"), regular files of this user's, not in
// use by a save running now. Removes them; the number removed.
int RemoveLeftoverTemporaries(const QString &path) noexcept;

// True when the name is one ReplaceFileContents gives its temporary file
// for a file of this name.
bool IsTemporaryNameFor(const QString &candidate, const QString &fileName);

// True when ReplaceFileContents could make its temporary file beside this
// path: tried for real, with the file removed at once, since permissions
// tell nothing of a read-only mount or of a name grown too long.
bool CanReplaceFile(const QString &path) noexcept;

// Makes the folder and any missing folder above it, each readable by the
// user alone; true when the folder exists afterwards (else errno tells why).
bool MakePrivateFolders(const QString &folder) noexcept;

// Appends the bytes to a regular file, creating it when missing, never
// through a link. True only when every byte reached the disk; a failed
// append leaves the file as long as it was, and a file it made removed.
bool AppendToFile(const QString &path, const QByteArray &bytes) noexcept;

enum class NewFileResult { Created, Exists, Failed };

// Creates a file that did not exist and writes the bytes, readable and
// writable by the user only. A name already taken, by a file or by a link,
// is left alone (Exists); a failed write removes what was created.
NewFileResult CreateNewFile(const QString &path, const QByteArray &bytes) noexcept;

// A document handed to another reader through the shared temporary folder:
// folder + time-stamp name, the next millisecond's name taken while one is
// in use. The path created, or empty when none could be, or when the folder
// is not an existing one named in full (never the working folder).
QString WriteFreshFile(const QString &folder, const QString &prefix, const QString &suffix, const QDateTime &now,
                       const QByteArray &bytes);

} // namespace kovr
