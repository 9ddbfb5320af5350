#pragma once
// Owner-drawn selectors: the category selector with its coloured qualifiers,
// and the unit selectors with or without group pictures.

#include "core/catalogue/catalogue.h"

#include <QComboBox>
#include <QStyledItemDelegate>
#include <functional>

namespace kovr {

// Paints one item into a rectangle; the popup and the closed box share it.
using ItemPainter = std::function<void(QPainter *, const QRect &, const QModelIndex &, bool selected)>;

class TOwnerDrawCombo : public QComboBox {
    Q_OBJECT
public:
    TOwnerDrawCombo(ItemPainter painter, int itemHeight, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    ItemPainter painter;
};

// The category caption: the part after "*" in yellow, after "^" in aqua, the mark hidden.
// On a chosen item the aqua is lighter, so that it reads on the highlight.
void DrawCategoryItem(QPainter *p, const QRect &r, const QString &caption, int mark, const QColor &text,
                      bool selected = false);
// The caption of a category as the selector shows it, its mark left out and its blanks single.
QString ShownCategoryCaption(Category category);

} // namespace kovr
