#pragma once
// The application's style: the desktop's own, except for the standard icons
// the windows show from their first frame. Those are drawn here as vectors:
// the stock ones are PNG files read through an image reader that first asks
// every image plugin whether it knows the file, loading them all at start.

#include <QProxyStyle>

namespace kovr {

class TKitStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};

} // namespace kovr
