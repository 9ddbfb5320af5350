// Fuzz target: the converter's standard input, read line by line and
// answered. First byte: bit 0 Russian messages, bit 1 JSON, bit 2 a ","
// decimal separator, bits 3-7 the size of the blocks the input arrives in
// (1 to 32 bytes, so that ends of line fall across blocks); the rest: the
// input. Lines are kept short (a limit of 40 characters) so that cut lines
// come up too. Each line gets exactly one answer line, and no message quotes
// more of a cut line than a short excerpt.
#include "core/cli/convertcli.h"
#include "core/cli/linereader.h"

#include <QByteArray>
#include <algorithm>
#include <cstdlib>
#include <cstring>

using namespace kovr;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 4096)
        return 0;
    const uint8_t flags = data[0];
    const QByteArray input(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const qint64 blockSize = 1 + (flags >> 3);

    CliSetting setting;
    setting.Russian = flags & 1;
    setting.Sep.Decimal = flags & 4 ? u',' : u'.';
    setting.Sep.Thousands = flags & 4 ? QChar(0x00A0) : u',';
    setting.InputIsTerminal = false;
    setting.LineLimit = 40;

    qsizetype at = 0;
    LineReader reader(
        [&](char *block, qint64 most) {
            const qint64 n = std::min({most, blockSize, qint64(input.size() - at)});
            std::memcpy(block, input.constData() + at, size_t(n));
            at += qsizetype(n);
            return n;
        },
        {}, CliLineBytes(setting));
    qsizetype answers = 0, lastLength = 0;
    CliStreams streams;
    streams.ReadLine = [&](QString &line) {
        const bool more = reader.Next(line);
        lastLength = line.size();
        return more;
    };
    streams.Write = [&](const QString &text) {
        // One line an answer, ended by its end of line.
        if (!text.endsWith(u'\n') || text.count(u'\n') != 1)
            std::abort();
        ++answers;
        return true;
    };
    streams.WriteErr = [&](const QString &text) {
        // A line past the limit is refused with a short excerpt of it.
        if (lastLength > setting.LineLimit && text.size() > 200)
            std::abort();
    };
    const QStringList args = flags & 2 ? QStringList{u"--json"_qs, u"-"_qs} : QStringList{u"-"_qs};
    const CliOutput out = RunConvertCli(args, setting, streams);
    if (out.Exit != 0 && out.Exit != 2 && out.Exit != 3)
        std::abort();
    const qsizetype lines = input.count('\n') + (!input.isEmpty() && !input.endsWith('\n') ? 1 : 0);
    if (answers != lines)
        std::abort();
    return 0;
}
