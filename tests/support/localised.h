#pragma once
#include "core/catalogue/catalogue.h"
#include "core/text/locale.h"

#include <QString>

// Expected texts are written with "." for the decimal and "_" for the
// thousands separator and turned into the running locale's characters.
inline QString Localised(const char *text)
{
    QString s = QString::fromUtf8(text);
    for (QChar &c : s) {
        if (c == u'.')
            c = kovr::SystemSeparators().Decimal;
        else if (c == u'_')
            c = kovr::SystemSeparators().Thousands;
    }
    return s;
}

// The row of a page whose stored name is the given text; -1 when none is.
inline int RowNamed(kovr::Category category, const char *name)
{
    for (int r = 0; r < kovr::RowCount(category); ++r)
        if (kovr::RowName(category, r) == QString::fromUtf8(name))
            return r;
    return -1;
}
inline int RowNamed(int category, const char *name)
{
    return RowNamed(kovr::CategoryAt(category), name);
}
