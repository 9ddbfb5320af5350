#pragma once
// The seven reference documents, byte for byte the files written out.

#include <QByteArray>

namespace kovr {

enum class RefDoc { PrefixSI, Temperature, SlavicMonths, Span, NamesOfNumbers, Pots, Champagne };

QByteArray ReferenceDocument(RefDoc doc);

} // namespace kovr
