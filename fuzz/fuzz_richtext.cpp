// Fuzz target: the rich-text reader over arbitrary bytes. It must end, and
// every character it shows comes from at least one byte of the input.
#include "core/richtext/rtfreader.h"

#include <QByteArray>
#include <cstdlib>

using namespace kovr;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const RtfDocument doc = ReadRtf(bytes);
    qsizetype shown = 0;
    for (const RtfParagraph &p : doc.Paragraphs) {
        for (qsizetype i = 0; i < p.Runs.size(); ++i) {
            // Runs are never empty and a run starts only where the format changes.
            if (p.Runs[i].Text.isEmpty() || (i > 0 && p.Runs[i].Format == p.Runs[i - 1].Format))
                std::abort();
            if (p.Runs[i].Format.HalfPoints <= 0)
                std::abort();
            shown += p.Runs[i].Text.size();
        }
    }
    if (shown > qsizetype(size))
        std::abort();
    return 0;
}
