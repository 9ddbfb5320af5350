#pragma once
// The application's style: the desktop's own, with two changes.
// - The standard icons the windows show from their first frame are drawn
//   here as vectors: the stock ones are PNG files read through an image
//   reader that first asks every image plugin whether it knows the file,
//   loading them all at start.
// - Controls are drawn with one palette object per set of colours. The base
//   style caches its pictures of buttons and frames under the palette's
//   identity, and every window made anew gives its controls palettes of
//   their own: each opening of a dialog left images that were never used again.

#include <QProxyStyle>

namespace kovr {

class TKitStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;
};

} // namespace kovr
