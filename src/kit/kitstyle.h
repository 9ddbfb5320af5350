#pragma once
// The application's style: the desktop's own, with these changes.
// - The standard icons the windows show from their first frame are drawn
//   here as vectors: the stock ones are PNG files read through an image
//   reader that first asks every image plugin whether it knows the file,
//   loading them all at start.
// - Its palette is the program's own, complete one (ProgramPalette): the
//   windows give their texts fixed colours, which a desktop's dark palette
//   would put on dark backgrounds.
// - An owner-drawn selector (TOwnerDrawCombo) drops a list down, not a menu
//   over the current item: styles that show the popup as a menu (Fusion
//   among them) ignore the count of visible items.
// - The focus frame is a solid line in black or white, whichever stands out
//   from the ground it is drawn on and the grounds around it (the base
//   style's is a pale tint, about 1.1 : 1 on a chosen row).
// - Controls are drawn with one palette object per set of colours. The base
//   style caches its pictures of buttons and frames under the palette's
//   identity, and every window made anew gives its controls palettes of
//   their own: each opening of a dialog left images that were never used again.

#include <QPalette>
#include <QProxyStyle>

namespace kovr {

// Every colour role of every group set, light, each text role readable
// (WCAG AA) on the backgrounds it is drawn on, disabled texts included.
QPalette ProgramPalette();

// The close button's cross of a title bar, in its text's colour, which reads
// on the whole gradient.
QIcon TitleCloseIcon(const QColor &color);

// The colour of the focus mark drawn on ground (invalid when unknown): black
// or white, whichever keeps the greater contrast with it and with the
// palette's grounds around it.
QColor FocusMarkColor(const QColor &ground, const QPalette &palette);

class TKitStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QPalette standardPalette() const override { return ProgramPalette(); }
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
};

} // namespace kovr
