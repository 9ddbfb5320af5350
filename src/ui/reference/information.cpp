#include "ui/reference/information.h"
#include "buildsettings.h"
#include "core/text/helpers.h"
#include "kit/launcher.h"
#include "kit/look.h"
#include "kit/metrics.h"
#include "kit/seams.h"
#include "kit/splash.h"
#include "kit/veskcontrols.h"
#include "kit/veskcursor.h"
#include "ui/reference/refwindow.h"

#include <QFrame>
#include <QMouseEvent>

namespace kovr {

namespace {

struct Link {
    const char *Name;
    const char *Caption; // null: the author's name from the build settings
    int Tag;
};

const Link Links[] = {
    {"lblCI", "Международная система единиц", 1},       {"lblRussian", "Русская система мер", 2},
    {"lblEnglish", "Английская система мер", 3},        {"lblZorvath", nullptr, 4},
    {"lblForAll", "Всё для мужчин, женщин и детей", 0}, {"lblHowGrams", "Сколько грамм в ...", 10},
    {"lblOKEI", "Общероссийский классификатор", 99},
};

const int Tops[] = {10, 30, 50, 70, 96, 116, 136};

// Clicks reach the window as a press and release on the label; keys too.
class LinkLabel : public TFocusLabel {
public:
    using TFocusLabel::TFocusLabel;
    std::function<void()> Clicked;

protected:
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && Clicked)
            Clicked();
    }
    void keyPressEvent(QKeyEvent *e) override
    {
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space) && Clicked)
            Clicked();
        else
            TFocusLabel::keyPressEvent(e);
    }
};

const char *const Title = "Источники информации";

} // namespace

QString TfrmInfo::AddressOf(int tag)
{
    switch (tag) {
    case 1:
        return QString::fromUtf8(KOVR_SOURCE_SI);
    case 2:
        return QString::fromUtf8(KOVR_SOURCE_RUSSIAN);
    case 3:
        return QString::fromUtf8(KOVR_SOURCE_ENGLISH);
    case 4:
        return QString::fromUtf8(KOVR_SOURCE_AUTHOR);
    case 0:
        return QString::fromUtf8(KOVR_SOURCE_SIZES);
    case 10:
        return QString::fromUtf8(KOVR_SOURCE_GRAMS);
    case 99:
        return QString::fromUtf8(KOVR_SOURCE_OKEI);
    default:
        return QString();
    }
}

TfrmInfo::TfrmInfo(const QWidget *owner, QWidget *parent) : TVeskWindow(parent, false)
{
    setObjectName(QStringLiteral("frmInfo"));
    setModal(true);
    SetCaptionLook(this, 17, Qt::yellow, Qt::cyan, false);
    QWidget *panel = Client();
    // As wide as designed, or as the title needs where the caption font is wider.
    const int frame = 2 * SystemMetrics().ThinBorder;
    panel->setFixedSize(std::max(231, Caption()->WidthToShow(QString::fromUtf8(Title)) - frame), 157);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(15);
    panel->setFont(font);
    const QString hint = HintToolTip(QStringLiteral(" нажмите здесь, чтобы перейти на страницу |"));
    int i = 0;
    for (const Link &link : Links) {
        const QString caption =
            link.Caption ? QString::fromUtf8(link.Caption) : QString::fromUtf8(KOVR_SOURCE_AUTHOR_NAME);
        auto *label = new LinkLabel(caption, panel);
        label->setObjectName(QString::fromLatin1(link.Name));
        label->setProperty("Tag", link.Tag);
        label->SetFontColor(Qt::blue);
        label->SetFontColorMove(look::Teal);
        label->SetFontStyleMove(TFontStyle::fsUnderline);
        label->setToolTip(hint);
        label->setAccessibleName(caption);
        label->setAccessibleDescription(hint);
        label->setFocusPolicy(Qt::StrongFocus);
        // Room for the focus frame around the text, which stays at 10.
        label->setContentsMargins(2, 0, 2, 0);
        label->adjustSize();
        label->move(8, Tops[i++]);
        const int tag = link.Tag;
        label->Clicked = [this, tag] { LabelClick(tag); };
        SetCursorSlot(label, CursorSlot::Hand3D);
        if (link.Tag == 0)
            lblForAll = label;
    }
    auto *line = new QFrame(panel);
    line->setObjectName(QStringLiteral("BevelForm"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Raised);
    line->setGeometry(10, 90, 10, 2);
    bevel = line;
    SetCursorSlot(this, CursorSlot::Arrow3D);
    adjustSize();
    PlaceOverOwner(this, owner);
}

void TfrmInfo::showEvent(QShowEvent *e)
{
    const QString title = QString::fromUtf8(Title);
    setWindowTitle(title);
    Caption()->SetText(title);
    bevel->setGeometry(lblForAll->x(), 90, lblForAll->width(), 2);
    TVeskWindow::showEvent(e);
}

void TfrmInfo::LabelClick(int tag)
{
    if (!Launch().IsOnline()) {
        ShowOffline();
        return;
    }
    OpenLink(AddressOf(tag)); // a page that does not open is not reported
}

void ShowInformationSources(QWidget *owner)
{
    TfrmInfo window(owner, owner);
    window.exec();
}

} // namespace kovr
