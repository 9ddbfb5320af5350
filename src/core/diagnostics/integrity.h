#pragma once
// The program file carries a digest of itself, stamped after linking; at
// start the program recomputes it to notice a damaged or altered file.
// The digest is a CRC-32 with the count of the bytes it covers. A hash made
// for cryptography would cost ten times as long at every start and guard no
// better: the stamp lives in the file it checks, so whoever changes the file
// on purpose can stamp it again whatever the algorithm.
//
// An ELF program keeps the digest in a section of its own (.kovr_digest),
// and the digest covers what the loader maps: the bytes of every loadable
// segment, with the digest's own bytes and the ELF header's fields that
// describe the section table taken as zeros. Stripping, debug links and
// compressed debug data change only what is never mapped, so a packaged
// program still passes; a changed byte of code or data does not. Any other
// file (a Windows program) carries the digest as a trailer after its bytes,
// covering all of them.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace kovr {

enum class IntegrityResult { Intact, Altered, Unstamped, Unreadable };

// Writes (or renews) the digest of a file: into its digest section when it
// is an ELF program that has one, else as a trailer. False when it cannot.
bool StampDigest(const QString &path);

// The running program's own file, as the check opens it: the system's link
// to it where there is one (it reaches the file whatever bytes the folders'
// names hold), else argv[0] made absolute.
QString ProgramFileToCheck(const char *argv0);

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
