#pragma once
// The program file carries a digest of itself, appended after linking; at
// start the program recomputes it to notice a damaged or altered file.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace kovr {

enum class IntegrityResult { Intact, Altered, Unstamped, Unreadable };

// Appends (or renews) the digest trailer of a file; false when it cannot.
bool StampDigest(const QString &path);

// A file mapped into memory. Open it on the thread that owns Qt's objects:
// checking it afterwards touches only its bytes, so that may run on any
// thread, even before the application object exists.
class MappedFile {
public:
    explicit MappedFile(const QString &path);
    bool IsOpen() const { return open; }
    QByteArrayView Bytes() const { return bytes; }

private:
    QFile file;
    QByteArray bytes;
    bool open = false;
};

IntegrityResult CheckDigest(const MappedFile &file);
IntegrityResult CheckDigest(const QString &path);

} // namespace kovr
