#include "core/search/search.h"

#include "core/catalogue/catalogue.h"
#include "core/lookup/altnames.h"
#include "core/text/helpers.h"

#include <QLocale>
#include <algorithm>

namespace kovr {

QString SearchLower(const QString &text)
{
    return QLocale::system().toLower(text);
}

bool CanSearch(const QString &text)
{
    return !text.trimmed().isEmpty() && text.size() > 1;
}

int SearchTotal()
{
    int total = 0;
    for (const Category k : AllCategories)
        total += RowCount(k);
    return total;
}

std::vector<SearchHit> ScanSelectors(const SearchSource &source, const QString &pattern,
                                     const std::function<void()> &step)
{
    // Names people also spell otherwise ("квинкункс" for "квинкунс") are
    // searched in that spelling too.
    struct Respelling {
        QString Catalogue, Variant;
    };
    std::vector<Respelling> respellings;
    for (const SpellingVariant &v : SpellingVariants())
        respellings.push_back(
            {SearchLower(QString::fromUtf16(v.Catalogue)), SearchLower(QString::fromUtf16(v.Variant))});
    std::vector<SearchHit> hits;
    for (const Category k : AllCategories) {
        const int rows = source.Rows(k);
        for (int row = 0; row < rows; ++row) {
            if (step)
                step();
            const QString text = source.Text(k, row);
            const QString lower = SearchLower(text);
            bool hit = lower.contains(pattern);
            for (size_t i = 0; i < respellings.size() && !hit; ++i)
                hit = lower.contains(respellings[i].Catalogue) &&
                      QString(lower).replace(respellings[i].Catalogue, respellings[i].Variant).contains(pattern);
            if (hit)
                hits.push_back({text, source.Ref(k, row)});
        }
    }
    return hits;
}

void AddToHistory(QStringList &history, const QString &text)
{
    for (qsizetype i = 0; i < history.size(); ++i) {
        if (CompareNamesRu(history[i], text) == 0) {
            history.removeAt(i);
            break;
        }
    }
    history.prepend(text);
}

QString HeadingCaption(Category category)
{
    if (!IsCategory(category))
        return {};
    return QString::fromUtf8(Caption(category)).replace(u'*', u' ');
}

std::vector<ResultRow> ResultRows(const std::vector<SearchHit> &hits)
{
    std::vector<ResultRow> rows;
    QString heading;
    for (const SearchHit &hit : hits) {
        const UnitRef ref = UnitRef::Unpack(hit.Ref);
        if (!IsCategory(ref.Page()))
            continue;
        const QString caption = QString::fromUtf8(Caption(ref.Page()));
        // Headings compare by caption, as the list shows them.
        if (caption != heading) {
            heading = caption;
            rows.push_back({HeadingCaption(ref.Page()), OverflowMarker, ImageId::None, true});
        }
        // The image byte read as signed: 255, no group, gives None.
        rows.push_back({QString(8, u' ') + hit.Text, hit.Ref, ImageId(int8_t(ref.Image)), false});
    }
    return rows;
}

Point KeyboardPlace(const WorkArea &area, int dialogLeft, int dialogTop, int dialogWidth, int dialogHeight,
                    int keyboardWidth, int keyboardHeight)
{
    Point p;
    p.X = std::max(0, dialogLeft + dialogWidth - keyboardWidth);
    p.Y = dialogTop + dialogHeight;
    if (area.Height < p.Y + keyboardHeight)
        p.Y = dialogTop - keyboardHeight;
    return p;
}

} // namespace kovr
