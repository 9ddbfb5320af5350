#include "kit/veskcontrols.h"

#include <QEvent>
#include <QPainter>

namespace kovr {

TFontStyles FontStylesOf(const QFont &font)
{
    TFontStyles styles;
    styles.setFlag(TFontStyle::fsBold, font.bold());
    styles.setFlag(TFontStyle::fsItalic, font.italic());
    styles.setFlag(TFontStyle::fsUnderline, font.underline());
    styles.setFlag(TFontStyle::fsStrikeOut, font.strikeOut());
    return styles;
}

QFont WithFontStyles(QFont font, TFontStyles styles)
{
    font.setBold(styles.testFlag(TFontStyle::fsBold));
    font.setItalic(styles.testFlag(TFontStyle::fsItalic));
    font.setUnderline(styles.testFlag(TFontStyle::fsUnderline));
    font.setStrikeOut(styles.testFlag(TFontStyle::fsStrikeOut));
    return font;
}

QColor FontColorOf(const QWidget *widget)
{
    return widget->palette().color(QPalette::Active, widget->foregroundRole());
}

void SetFontColorOf(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Active, widget->foregroundRole(), color);
    palette.setColor(QPalette::Inactive, widget->foregroundRole(), color);
    widget->setPalette(palette);
}

void THoverFont::InitHover(QWidget *self)
{
    FSelf = self;
    self->setCursor(Qt::PointingHandCursor);
    FFontColorMove = Qt::white;
    FFontStyleMove = FontStylesOf(self->font());
    self->update();
}

void THoverFont::SetFontColorMove(const QColor &color)
{
    FFontColorMove = color;
    FSelf->update();
}

void THoverFont::SetFontStyleMove(TFontStyles styles)
{
    FFontStyleMove = styles;
    FSelf->update();
}

void THoverFont::HoverEvent(const QEvent *e)
{
    QWidget *self = FSelf;
    if (e->type() == QEvent::Enter) {
        // A second entry without a leave must not save the hover look as the
        // one to come back to.
        if (FHovered)
            return;
        FHovered = true;
        FSavedColor = FontColorOf(self);
        FSavedStyle = FontStylesOf(self->font());
        SetFontColorOf(self, FFontColorMove);
        self->setFont(WithFontStyles(self->font(), FFontStyleMove));
    } else if (e->type() == QEvent::Leave && FHovered) {
        FHovered = false;
        SetFontColorOf(self, FSavedColor);
        self->setFont(WithFontStyles(self->font(), FSavedStyle));
    }
}

TVeskLabel::TVeskLabel(QWidget *parent) : QLabel(parent)
{
    InitHover(this);
}

TVeskLabel::TVeskLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    InitHover(this);
}

bool TVeskLabel::event(QEvent *e)
{
    HoverEvent(e);
    return QLabel::event(e);
}

void TFocusLabel::paintEvent(QPaintEvent *e)
{
    TVeskLabel::paintEvent(e);
    if (!hasFocus())
        return;
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TFocusLabel::focusInEvent(QFocusEvent *e)
{
    TVeskLabel::focusInEvent(e);
    update();
}

void TFocusLabel::focusOutEvent(QFocusEvent *e)
{
    TVeskLabel::focusOutEvent(e);
    update();
}

TVeskBitBtn::TVeskBitBtn(QWidget *parent) : QPushButton(parent)
{
    InitHover(this);
}

TVeskBitBtn::TVeskBitBtn(const QIcon &icon, const QString &text, QWidget *parent) : QPushButton(icon, text, parent)
{
    InitHover(this);
}

bool TVeskBitBtn::event(QEvent *e)
{
    HoverEvent(e);
    return QPushButton::event(e);
}

} // namespace kovr
