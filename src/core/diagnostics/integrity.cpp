#include "core/diagnostics/integrity.h"

#include <QFileInfo>
#include <QtEndian>
#include <zlib.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace kovr {

namespace {

// The stamp: the CRC-32 of the covered bytes, then their count, four bytes
// each, least significant first. The count keeps a stamp from ever being all
// zeros, which is what a program not stamped yet holds.
constexpr qsizetype DigestSize = 8;

class Digester {
public:
    void Add(QByteArrayView bytes)
    {
        crc = crc32_z(crc, reinterpret_cast<const Bytef *>(bytes.data()), size_t(bytes.size()));
        count += quint64(bytes.size());
    }
    QByteArray Result() const
    {
        QByteArray stamp(DigestSize, '\0');
        qToLittleEndian(quint32(crc), stamp.data());
        qToLittleEndian(quint32(count), stamp.data() + 4);
        return stamp;
    }

private:
    uLong crc = crc32_z(0, nullptr, 0);
    quint64 count = 0;
};

QByteArray Digest(QByteArrayView bytes)
{
    Digester digester;
    digester.Add(bytes);
    return digester.Result();
}

// ---- Trailer: a digest of everything before it, then this mark.

const QByteArray Mark = QByteArrayLiteral("KOVRANTEL-DIGEST");

qsizetype TrailerSize()
{
    return DigestSize + Mark.size();
}

bool HasTrailer(QByteArrayView bytes)
{
    return bytes.size() >= TrailerSize() && bytes.endsWith(QByteArrayView(Mark));
}

// ---- ELF: the digest section and the loadable segments.

#if defined(__ELF__)
// The digest's place in this program: read-only, allocated, so mapped with
// the program and kept by strip. Zeros until the build stamps it.
[[gnu::used, gnu::section(".kovr_digest")]] const unsigned char DigestSlot[DigestSize] = {};
#endif

const QByteArray SlotName = QByteArrayLiteral(".kovr_digest");

struct Range {
    quint64 Begin = 0, End = 0; // file offsets, End excluded
};

// Reads an ELF file's headers, bounds-checked: a file that is not ELF gives
// nullopt, one whose headers point outside it gives Valid == false.
struct ElfLayout {
    bool Valid = false;
    std::vector<Range> Loaded; // the loadable segments' file bytes, in header order
    std::vector<Range> Zeroed; // left out: the section table's fields, the digest
    std::optional<Range> Slot; // the digest section, when the program has one
};

class ElfReader {
public:
    explicit ElfReader(QByteArrayView bytes) : b(bytes) {}

    bool IsElf() const
    {
        return b.size() >= 52 && b.startsWith("\177ELF") && (b[4] == 1 || b[4] == 2) && (b[5] == 1 || b[5] == 2);
    }
    bool Is64() const { return b[4] == 2; }

    // An unsigned field of 1 to 8 bytes in the file's byte order; `ok` goes
    // false when it lies outside the file.
    quint64 Field(quint64 at, int size, bool &ok) const
    {
        if (at > quint64(b.size()) || quint64(b.size()) - at < quint64(size)) {
            ok = false;
            return 0;
        }
        quint64 v = 0;
        for (int i = 0; i < size; ++i) {
            const quint64 byte = quint8(b[qsizetype(at) + (b[5] == 1 ? size - 1 - i : i)]);
            v = (v << 8) | byte;
        }
        return v;
    }

    bool Fits(quint64 offset, quint64 size) const { return offset <= quint64(b.size()) && size <= b.size() - offset; }

    ElfLayout Layout() const
    {
        ElfLayout l;
        bool ok = true;
        const bool w = Is64();
        const int word = w ? 8 : 4;
        const quint64 phoff = Field(w ? 0x20 : 0x1C, word, ok);
        const quint64 shoff = Field(w ? 0x28 : 0x20, word, ok);
        const quint64 phentsize = Field(w ? 0x36 : 0x2A, 2, ok);
        const quint64 phnum = Field(w ? 0x38 : 0x2C, 2, ok);
        const quint64 shentsize = Field(w ? 0x3A : 0x2E, 2, ok);
        const quint64 shnum = Field(w ? 0x3C : 0x30, 2, ok);
        const quint64 shstrndx = Field(w ? 0x3E : 0x32, 2, ok);
        if (!ok || phentsize < quint64(w ? 56 : 32) || !Fits(phoff, phentsize * phnum))
            return l;
        // What strip rewrites in the ELF header: where the section table is and its size.
        l.Zeroed.push_back({w ? 0x28u : 0x20u, w ? 0x30u : 0x24u});
        l.Zeroed.push_back({w ? 0x3Au : 0x2Eu, w ? 0x40u : 0x34u});

        for (quint64 i = 0; i < phnum; ++i) {
            const quint64 at = phoff + i * phentsize;
            if (Field(at, 4, ok) != 1) // PT_LOAD
                continue;
            const quint64 offset = Field(at + (w ? 8 : 4), word, ok);
            const quint64 size = Field(at + (w ? 32 : 16), word, ok);
            if (!ok || !Fits(offset, size))
                return l;
            l.Loaded.push_back({offset, offset + size});
        }
        if (l.Loaded.empty())
            return l;

        // The digest section, found by name; a table that is not there or
        // not whole leaves the file without one.
        if (shoff != 0 && shnum != 0 && shstrndx < shnum && shentsize >= quint64(w ? 64 : 40) &&
            Fits(shoff, shentsize * shnum)) {
            const auto offsetOf = [&](quint64 s) { return Field(s + (w ? 24 : 16), word, ok); };
            const auto sizeOf = [&](quint64 s) { return Field(s + (w ? 32 : 20), word, ok); };
            const quint64 names = shoff + shstrndx * shentsize;
            const quint64 namesAt = offsetOf(names), namesSize = sizeOf(names);
            for (quint64 i = 0; ok && Fits(namesAt, namesSize) && i < shnum; ++i) {
                const quint64 s = shoff + i * shentsize;
                const quint64 name = Field(s, 4, ok);
                if (!ok || name >= namesSize || quint64(SlotName.size()) >= namesSize - name)
                    continue;
                const QByteArrayView found = b.sliced(qsizetype(namesAt + name), SlotName.size() + 1);
                if (found != QByteArrayView(SlotName.constData(), SlotName.size() + 1)) // with its terminating zero
                    continue;
                const quint64 offset = offsetOf(s), size = sizeOf(s);
                const bool inSegment = std::any_of(l.Loaded.begin(), l.Loaded.end(), [&](const Range &r) {
                    return offset >= r.Begin && offset <= r.End && r.End - offset >= size;
                });
                if (ok && size == DigestSize && Field(s + 4, 4, ok) != 8 /* SHT_NOBITS */ && inSegment) {
                    l.Slot = Range{offset, offset + size};
                    l.Zeroed.push_back(*l.Slot);
                }
                break;
            }
        }
        std::sort(l.Zeroed.begin(), l.Zeroed.end(), [](const Range &x, const Range &y) { return x.Begin < y.Begin; });
        l.Valid = ok;
        return l;
    }

    // The digest of the loadable segments, the left-out ranges as zeros.
    QByteArray LoadedDigest(const ElfLayout &l) const
    {
        Digester digest;
        static const QByteArray zeros(64, '\0');
        for (const Range &segment : l.Loaded) {
            quint64 at = segment.Begin;
            for (const Range &z : l.Zeroed) {
                const quint64 from = std::max(z.Begin, at), to = std::min(z.End, segment.End);
                if (from >= to)
                    continue;
                digest.Add(b.sliced(qsizetype(at), qsizetype(from - at)));
                for (quint64 left = to - from; left > 0; left -= std::min<quint64>(left, zeros.size()))
                    digest.Add(QByteArrayView(zeros).first(qsizetype(std::min<quint64>(left, zeros.size()))));
                at = to;
            }
            digest.Add(b.sliced(qsizetype(at), qsizetype(segment.End - at)));
        }
        return digest.Result();
    }

private:
    QByteArrayView b;
};

} // namespace

bool StampDigest(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.readAll();
    file.close();

    const ElfReader elf(bytes);
    if (elf.IsElf()) {
        const ElfLayout layout = elf.Layout();
        if (!layout.Valid || !layout.Slot)
            return false; // an ELF file without the section has no place for it
        const QByteArray digest = elf.LoadedDigest(layout);
        return file.open(QIODevice::ReadWrite) && file.seek(qint64(layout.Slot->Begin)) &&
               file.write(digest) == digest.size();
    }

    if (HasTrailer(bytes))
        bytes.chop(TrailerSize());
    const QByteArray trailer = Digest(bytes) + Mark;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(bytes) == bytes.size() && file.write(trailer) == trailer.size();
}

QString ProgramFileToCheck(const char *argv0)
{
#ifdef Q_OS_LINUX
    const QString own = QStringLiteral("/proc/self/exe");
    if (QFileInfo::exists(own))
        return own;
#endif
    return QFileInfo(QFile::decodeName(argv0)).absoluteFilePath();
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

    const ElfReader elf(bytes);
    if (elf.IsElf()) {
        const ElfLayout layout = elf.Layout();
        if (!layout.Valid)
            return IntegrityResult::Altered;
        if (!layout.Slot)
            return IntegrityResult::Unstamped;
        const QByteArrayView stored = bytes.sliced(qsizetype(layout.Slot->Begin), DigestSize);
        if (std::all_of(stored.begin(), stored.end(), [](char c) { return c == 0; }))
            return IntegrityResult::Unstamped;
        return elf.LoadedDigest(layout) == stored ? IntegrityResult::Intact : IntegrityResult::Altered;
    }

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
