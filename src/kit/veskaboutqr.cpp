#include "kit/veskaboutqr.h"
#include "kit/look.h"

#include "buildsettings.h"

#include "core/placement/placement.h"
#include "core/text/librarytexts.h"
#include "kit/metrics.h"
#include "kit/veskcursor.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPointer>

#include <qrencode.h>

namespace kovr {

namespace {

const TextPair QrCaption{u"About author in QR-code", u"Об авторе в QR-коде"};

constexpr int ClientSide = 177;
constexpr int ImageSide = 159;
constexpr int QuietModules = 4;

} // namespace

void TrimSystemMenuToMoveAndClose(QMenu *menu)
{
    for (int i = 0; i < 2; ++i) {
        const QList<QAction *> actions = menu->actions();
        if (actions.size() > 2) {
            menu->removeAction(actions[2]);
            actions[2]->deleteLater();
        }
    }
}

QString ContactLine()
{
    return QString::fromUtf8(KOVR_CONTACT_LINE);
}

QImage QrCodeImage(const QString &text, int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QByteArray bytes = text.toUtf8();
    QRcode *code = QRcode_encodeString(bytes.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
    if (!code)
        return image;
    const int modules = code->width;
    const int scale = side / (modules + 2 * QuietModules);
    if (scale > 0) {
        const int offset = (side - modules * scale) / 2;
        QPainter p(&image);
        for (int y = 0; y < modules; ++y)
            for (int x = 0; x < modules; ++x)
                if (code->data[y * modules + x] & 1)
                    p.fillRect(offset + x * scale, offset + y * scale, scale, scale, Qt::black);
    }
    QRcode_free(code);
    return image;
}

TfrmAboutQR::TfrmAboutQR(int left, int top, int height, int width, const QString &text, QWidget *parent)
    : TVeskWindow(parent, false)
{
    setObjectName(QStringLiteral("frmAboutQR"));
    setModal(true);
    SetHandlesF1(false);
    Caption()->SetCaptionFont(look::CaptionFont(12), Qt::white); // the small caption of a tool window
    Caption()->SetStartColor(Qt::green);

    QWidget *panel = Client();
    panel->setObjectName(QStringLiteral("pnlGeneralPanel"));
    panel->setFixedSize(ClientSide, ClientSide);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);
    panel->setAutoFillBackground(true);
    imgQR = new QLabel(panel);
    imgQR->setObjectName(QStringLiteral("imgQR"));
    const int margin = (ClientSide - ImageSide) / 2;
    imgQR->setGeometry(margin, margin, ImageSide, ImageSide);
    imgQR->setPixmap(QPixmap::fromImage(QrCodeImage(text, ImageSide)));
    adjustSize();

    const Point p = CenterOverRect(CurrentWorkArea(), left, top, height, width, this->width(), this->height());
    move(p.X, p.Y);
    for (QWidget *w : {static_cast<QWidget *>(this), panel, static_cast<QWidget *>(imgQR)})
        SetCursorSlot(w, CursorSlot::Arrow3D);
    TrimSystemMenuToMoveAndClose(SystemMenu());
}

void TfrmAboutQR::showEvent(QShowEvent *e)
{
    TVeskWindow::showEvent(e);
    if (activated)
        return;
    activated = true;
    setWindowTitle(QrCaption());
}

void ShowAboutQR(int left, int top, int height, int width)
{
    // Over the About window that asked, so that it stays in front of it.
    QPointer<TfrmAboutQR> window =
        new TfrmAboutQR(left, top, height, width, ContactLine(), QApplication::activeModalWidget());
    window->exec();
    delete window.data();
}

} // namespace kovr
