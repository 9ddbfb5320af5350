#pragma once
// A small window with the maker's contact details as a QR code.

#include "kit/veskwindow.h"

#include <QImage>
#include <QString>

class QLabel;
class QMenu;

namespace kovr {

// The About and QR windows keep Move and Close: the reduced menu loses its
// separator and "&About..." again.
void TrimSystemMenuToMoveAndClose(QMenu *menu);

// What the QR code carries.
QString ContactLine();
// The QR code of a text on a white square of the given side: whole pixels per
// module, centred, with at least four modules of white around it. A text
// that cannot be encoded gives a plain white square.
QImage QrCodeImage(const QString &text, int side);

class TfrmAboutQR : public TVeskWindow {
    Q_OBJECT
public:
    // The code shows the given text (the build's contact line when the About window asks).
    TfrmAboutQR(int left, int top, int height, int width, const QString &text, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *) override;

private:
    QLabel *imgQR;
    bool activated = false;
};

// Shows the QR window modally, centred over the given rectangle.
void ShowAboutQR(int left, int top, int height, int width);

} // namespace kovr
