#include "core/diagnostics/integrity.h"

#include <QCryptographicHash>
#include <QFile>

namespace kovr {

namespace {

// Trailer: a BLAKE2b-256 digest of everything before it, then this mark.
const QByteArray Mark = QByteArrayLiteral("KOVRANTEL-DIGEST");
constexpr qsizetype DigestSize = 32;

qsizetype TrailerSize()
{
    return DigestSize + Mark.size();
}

bool HasTrailer(QByteArrayView bytes)
{
    return bytes.size() >= TrailerSize() && bytes.endsWith(QByteArrayView(Mark));
}

QByteArray Digest(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Blake2b_256);
}

} // namespace

bool StampDigest(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.readAll();
    file.close();
    if (HasTrailer(bytes))
        bytes.chop(TrailerSize());
    const QByteArray trailer = Digest(bytes) + Mark;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(bytes) == bytes.size() && file.write(trailer) == trailer.size();
}

MappedFile::MappedFile(const QString &path) : file(path)
{
    if (!file.open(QIODevice::ReadOnly))
        return;
    open = true;
    // Mapped rather than read: the check runs at every start.
    const qint64 size = file.size();
    const uchar *mapped = size > 0 ? file.map(0, size) : nullptr;
    bytes = mapped ? QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), qsizetype(size)) : file.readAll();
}

IntegrityResult CheckDigest(const MappedFile &file)
{
    if (!file.IsOpen())
        return IntegrityResult::Unreadable;
    const QByteArrayView bytes = file.Bytes();
    if (!HasTrailer(bytes))
        return IntegrityResult::Unstamped;
    const qsizetype body = bytes.size() - TrailerSize();
    return Digest(bytes.first(body)) == bytes.sliced(body, DigestSize) ? IntegrityResult::Intact
                                                                       : IntegrityResult::Altered;
}

IntegrityResult CheckDigest(const QString &path)
{
    return CheckDigest(MappedFile(path));
}

} // namespace kovr
