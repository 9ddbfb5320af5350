#pragma once
// The main window's painter of its small popup menus: a white strip under
// the pictures, navy captions, an aqua box with a blue outline for the item
// under the pointer, 22-pixel items and 3-pixel separators.

#include <QProxyStyle>

namespace kovr {

class TPopupPainter : public QProxyStyle {
    Q_OBJECT
public:
    TPopupPainter();
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
};

} // namespace kovr
