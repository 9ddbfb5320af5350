#pragma once
// The hover label and hover button: while the pointer is over them their
// text takes another colour and font style; leaving puts back what was there.

#include <QColor>
#include <QFlags>
#include <QFont>
#include <QLabel>
#include <QPushButton>

namespace kovr {

enum class TFontStyle { fsBold = 0x1, fsItalic = 0x2, fsUnderline = 0x4, fsStrikeOut = 0x8 };
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)

TFontStyles FontStylesOf(const QFont &font);
// The font with its bold, italic, underline and strike-out set as given.
QFont WithFontStyles(QFont font, TFontStyles styles);

// The colour and style swap shared by both controls.
class THoverFont {
public:
    QColor FontColorMove() const { return FFontColorMove; }
    TFontStyles FontStyleMove() const { return FFontStyleMove; }
    bool Hovered() const { return FHovered; }
    // Both repaint at once; the new look shows at the next entry.
    void SetFontColorMove(const QColor &color);
    void SetFontStyleMove(TFontStyles styles);

protected:
    void InitHover(QWidget *self);
    // Swaps the look on entering and leaving; the control's event() calls it.
    void HoverEvent(const QEvent *e);

    QWidget *FSelf = nullptr;
    QColor FFontColorMove;
    QColor FSavedColor;
    TFontStyles FFontStyleMove;
    TFontStyles FSavedStyle;
    bool FHovered = false;
};

// The text colour a control shows (its foreground role, active state).
QColor FontColorOf(const QWidget *widget);
// Sets the text colour of the enabled states; disabled text keeps its grey.
void SetFontColorOf(QWidget *widget, const QColor &color);

class TVeskLabel : public QLabel, public THoverFont {
    Q_OBJECT
    Q_PROPERTY(QColor FontColorMove READ FontColorMove WRITE SetFontColorMove)
public:
    explicit TVeskLabel(QWidget *parent = nullptr);
    explicit TVeskLabel(const QString &text, QWidget *parent = nullptr);

    QColor FontColor() const { return FontColorOf(this); }
    void SetFontColor(const QColor &color) { SetFontColorOf(this, color); }

protected:
    bool event(QEvent *e) override;
};

// A label that takes the focus (a switch, a link): framed by a dotted line
// while it has it, as a focused control is.
class TFocusLabel : public TVeskLabel {
    Q_OBJECT
public:
    using TVeskLabel::TVeskLabel;

protected:
    void paintEvent(QPaintEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
};

class TVeskBitBtn : public QPushButton, public THoverFont {
    Q_OBJECT
    Q_PROPERTY(QColor FontColorMove READ FontColorMove WRITE SetFontColorMove)
public:
    explicit TVeskBitBtn(QWidget *parent = nullptr);
    TVeskBitBtn(const QIcon &icon, const QString &text, QWidget *parent = nullptr);

    QColor FontColor() const { return FontColorOf(this); }
    void SetFontColor(const QColor &color) { SetFontColorOf(this, color); }

protected:
    bool event(QEvent *e) override;
};

} // namespace kovr

Q_DECLARE_OPERATORS_FOR_FLAGS(kovr::TFontStyles)
