#pragma once
// File writes that report every failure and never write through a link
// placed where the program's own file belongs.

#include <QByteArray>
#include <QString>

namespace kovr {

// Replaces the file with exactly these bytes: written to a new file beside
// it, flushed to the disk and renamed over the name, so a link standing
// there is replaced, not followed. On any failure the old file stays as it
// was and the result is false.
bool ReplaceFileContents(const QString &path, const QByteArray &bytes) noexcept;

// Appends the bytes to a regular file, creating it when missing, never
// through a link. True only when every byte reached the disk; a failed
// append leaves the file as long as it was.
bool AppendToFile(const QString &path, const QByteArray &bytes) noexcept;

} // namespace kovr
