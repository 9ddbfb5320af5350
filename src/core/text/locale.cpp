#include "core/text/locale.h"

#include <QLocale>

namespace kovr {

namespace {

bool GroupsOfItsOwn()
{
    static const bool own = QLocale::system().language() != QLocale::C;
    return own;
}

} // namespace

const Separators &SystemSeparators()
{
    static const Separators separators = [] {
        const QLocale locale = QLocale::system();
        Separators s;
        const QString decimal = locale.decimalPoint();
        const QString group = locale.groupSeparator();
        // One character each; a locale with more keeps the plain defaults.
        if (decimal.size() == 1)
            s.Decimal = decimal[0];
        if (group.size() == 1)
            s.Thousands = group[0];
        if (s.Thousands == s.Decimal)
            s.Thousands = s.Decimal == u',' ? u'.' : u',';
        return s;
    }();
    return separators;
}

QChar TypedSeparator(QChar key)
{
    const Separators &sep = SystemSeparators();
    return key == sep.Thousands && GroupsOfItsOwn() ? sep.Thousands : sep.Decimal;
}

} // namespace kovr
