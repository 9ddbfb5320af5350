#include "ui/reference/documents.h"

#include <cstddef>

namespace kovr::docs {
#define KOVR_DOCUMENT(name)                                                                                            \
    extern const unsigned char name[];                                                                                 \
    extern const std::size_t name##_size;
KOVR_DOCUMENT(prefixsi)
KOVR_DOCUMENT(temperature)
KOVR_DOCUMENT(slavicmonths)
KOVR_DOCUMENT(span)
KOVR_DOCUMENT(namesofnumbers)
KOVR_DOCUMENT(pots)
KOVR_DOCUMENT(champagne)
#undef KOVR_DOCUMENT
} // namespace kovr::docs

namespace kovr {

QByteArray ReferenceDocument(RefDoc doc)
{
    // Raw data: the arrays live as long as the program.
    auto bytes = [](const unsigned char *data, std::size_t size) {
        return QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    };
    switch (doc) {
    case RefDoc::PrefixSI:
        return bytes(docs::prefixsi, docs::prefixsi_size);
    case RefDoc::Temperature:
        return bytes(docs::temperature, docs::temperature_size);
    case RefDoc::SlavicMonths:
        return bytes(docs::slavicmonths, docs::slavicmonths_size);
    case RefDoc::Span:
        return bytes(docs::span, docs::span_size);
    case RefDoc::NamesOfNumbers:
        return bytes(docs::namesofnumbers, docs::namesofnumbers_size);
    case RefDoc::Pots:
        return bytes(docs::pots, docs::pots_size);
    case RefDoc::Champagne:
        return bytes(docs::champagne, docs::champagne_size);
    }
    return QByteArray();
}

} // namespace kovr
