#include "core/cli/linereader.h"

#include <algorithm>
#include <cstring>

namespace kovr {

LineReader::LineReader(Read read, BeforeRead beforeRead, qsizetype limit)
    : read(std::move(read)), beforeRead(std::move(beforeRead)), limit(std::max<qsizetype>(limit, 1)),
      block(1 << 16, Qt::Uninitialized)
{
}

bool LineReader::Next(QString &line)
{
    auto hand = [&] {
        qsizetype size = kept.size();
        if (!cut && size > 0 && kept[size - 1] == '\r')
            --size;
        line = QString::fromUtf8(kept.constData(), size);
        kept.clear();
        pending = cut = false;
        return true;
    };
    while (true) {
        if (at < filled) {
            const char *from = block.constData() + at;
            const auto *end = static_cast<const char *>(std::memchr(from, '\n', size_t(filled - at)));
            const qsizetype n = end ? end - from : filled - at;
            const qsizetype room = limit - kept.size();
            if (n > room)
                cut = true;
            kept.append(from, std::min(n, room));
            pending = true;
            at += n;
            if (end) {
                ++at;
                return hand();
            }
            continue;
        }
        if (done)
            return pending && hand();
        if (beforeRead && !beforeRead())
            return false;
        const qint64 n = read(block.data(), block.size());
        if (n <= 0) {
            done = true;
        } else {
            at = 0;
            filled = qsizetype(n);
        }
    }
}

} // namespace kovr
