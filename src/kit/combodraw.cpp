/*
 * Draws selectors whose items are painted by one shared ItemPainter. The Delegate paints popup
 * rows at a fixed height, and TOwnerDrawCombo lets the style draw the closed box's frame and then
 * paints the current item into its edit field. The category helpers read a caption whose mark
 * character sits at a 1-based place given by the mark's absolute value; the mark's sign selects
 * yellow or aqua for the text after it.
 */
#include "kit/combodraw.h"

#include "core/catalogue/catalogue.h"
#include "core/look/textcolours.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace kovr {

namespace {

class Delegate : public QStyledItemDelegate {
public:
    Delegate(ItemPainter painter, int height, QObject *parent)
        : QStyledItemDelegate(parent), painter(std::move(painter)), height(height)
    {
    }
    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        p->save();
        // save and restore keep pen or font changes made by the painter from reaching the next
        // row.
        painter(p, option.rect, index, option.state & QStyle::State_Selected);
        p->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Every row gets the same fixed height; only the width comes from the stock hint.
        return {QStyledItemDelegate::sizeHint(option, index).width(), height};
    }

private:
    ItemPainter painter;
    int height;
};

} // namespace

TOwnerDrawCombo::TOwnerDrawCombo(ItemPainter p, int itemHeight, QWidget *parent) : QComboBox(parent), painter(p)
{
    setItemDelegate(new Delegate(std::move(p), itemHeight, this));
    // The box takes its width from its panel; measuring hundreds of item
    // texts for a size hint would cost more than building the whole page.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(8);
}

void TOwnerDrawCombo::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // With text and icon cleared, the style draws just the frame and arrow; otherwise the current
    // text would appear twice under the painted item.
    option.currentText.clear();
    option.currentIcon = QIcon();
    p.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // An empty selector has index -1, so only the bare box is drawn.
    if (currentIndex() >= 0) {
        p.save();
        painter(&p, field, model()->index(currentIndex(), modelColumn(), rootModelIndex()), false);
        p.restore();
    }
}

QString ShownCategoryCaption(Category category)
{
    QString caption = QString::fromUtf8(Caption(category));
    // Example: caption "Abc*de" with mark 4 removes index 3, which gives "Abcde"; a mark of 0
    // leaves the caption whole.
    if (const int mark = CategoryRef::Of(category).Mark; mark != 0)
        caption.remove(std::abs(mark) - 1, 1);
    return caption.simplified();
}

void DrawCategoryItem(QPainter *p, const QRect &r, const QString &caption, int mark, const QColor &text, bool selected)
{
    const QRect area = r.adjusted(5, 0, 0, 0);
    p->setPen(text);
    if (mark == 0) {
        p->drawText(area, Qt::AlignVCenter | Qt::AlignLeft, caption);
        return;
    }
    // Example: "Abc*de" with mark 4 draws "Abc" in the given colour and then "de" in yellow; with
    // mark -4 the "de" is aqua.
    const int at = std::abs(mark) - 1; // 0-based place of the mark
    const QString head = caption.left(at);
    p->drawText(area, Qt::AlignVCenter | Qt::AlignLeft, head);
    const Rgb aqua = selected ? textcolours::AquaOnHighlight : textcolours::MarkAqua;
    p->setPen(mark > 0 ? QColor(255, 255, 0) : QColor(aqua.R, aqua.G, aqua.B));
    // The tail starts one head-width to the right and skips the mark character itself.
    p->drawText(area.adjusted(p->fontMetrics().horizontalAdvance(head), 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                caption.mid(at + 1));
}

} // namespace kovr
