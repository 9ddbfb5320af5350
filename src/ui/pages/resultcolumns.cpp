/*
 * Scales the values column with the list's width and keeps the width the user sets as its
 * equivalent at the normal list width. Apply sets the section from that stored width on each
 * header resize, and drags are converted back.
 */
#include "ui/pages/resultcolumns.h"

#include <QEvent>
#include <QHeaderView>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace kovr {

int ResultColumns::ValueWidth(int storedWidth, int listWidth)
{
    if (listWidth <= NormalListWidth)
        return storedWidth;
    // Beyond the normal width the values scale in proportion: a stored 100 in a list 1062 wide
    // gives 100 * 1062 / 531 = 200.
    return int(std::lround(double(storedWidth) * listWidth / NormalListWidth));
}

int ResultColumns::StoredWidthFor(int valueWidth, int listWidth)
{
    if (listWidth <= NormalListWidth)
        return valueWidth;
    // The inverse of ValueWidth, so 200 at 1062 stores 100; the floor of 1 keeps a tiny value
    // width from rounding to 0.
    return std::max(1, int(std::lround(double(valueWidth) * NormalListWidth / listWidth)));
}

ResultColumns::ResultColumns(QHeaderView *header, int storedWidth)
    : QObject(header), header(header), stored(storedWidth)
{
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->setSectionResizeMode(1, QHeaderView::Interactive);
    Apply(header->width());
    header->installEventFilter(this);
    // A width the user drags to is kept as its width at the normal size.
    connect(header, &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        // Apply's own resize is skipped, so its rounded result is never turned back into the
        // stored width.
        if (section == 1 && !applying)
            stored = StoredWidthFor(size, this->header->width());
    });
}

bool ResultColumns::eventFilter(QObject *watched, QEvent *event)
{
    // Before the header lays out its stretched section for the new width.
    if (watched == header && event->type() == QEvent::Resize)
        Apply(static_cast<QResizeEvent *>(event)->size().width());
    return QObject::eventFilter(watched, event);
}

void ResultColumns::Apply(int listWidth)
{
    applying = true;
    header->resizeSection(1, ValueWidth(stored, listWidth));
    applying = false;
}

} // namespace kovr
