#include "ui/reference/pictures.h"
#include "core/calc/roadslope.h"
#include "core/text/helpers.h"
#include "kit/veskcursor.h"
#include "ui/reference/refwindow.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>

// The pictures' resource lives in this static library, whose objects the
// linker keeps only when named: it registers when first asked for.
static void InitPictures()
{
    static const bool once = [] {
        Q_INIT_RESOURCE(pictures);
        return true;
    }();
    (void)once;
}

namespace kovr {

TPicture::TPicture(const QString &resource, bool stretch, QWidget *parent)
    : QWidget(parent), resource(resource), stretch(stretch)
{
    InitPictures();
    setAccessibleName(resource.section(u'/', -1).section(u'.', 0, 0));
}

void TPicture::SetStretch(bool on)
{
    stretch = on;
    update();
}

QSize TPicture::sizeHint() const
{
    return QSvgRenderer(resource).defaultSize();
}

void TPicture::paintEvent(QPaintEvent *)
{
    QSvgRenderer renderer(resource);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (stretch) {
        renderer.render(&p, QRectF(rect()));
        return;
    }
    const QSize size = renderer.defaultSize();
    renderer.render(&p, QRectF(QPointF((width() - size.width()) / 2.0, (height() - size.height()) / 2.0), size));
}

FigureKind FigureKindOf(int kind)
{
    static const FigureKind kinds[] = {
        {"Древнерусские измерения", 514, 514, "rus_size"},      {"Основные первичные меры", 436, 632, "rus_primary"},
        {"Славянская пядевая система", 500, 407, "rus_slavic"}, {"Бутылки для шампанского", 500, 363, "champagne"},
        {"Международный стандарт ISO 216", 450, 608, "iso216"},
    };
    return kinds[kind >= 0 && kind < 5 ? kind : 0];
}

namespace {

QString PictureResource(const char *name)
{
    return QStringLiteral(":/pictures/%1.svg").arg(QLatin1String(name));
}

QFrame *SunkenPanel(const char *name, QWidget *parent)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return panel;
}

void SetTitle(TVeskWindow *w, const QString &title)
{
    w->setWindowTitle(title);
    w->Caption()->SetText(title);
}

} // namespace

TfrmFigure::TfrmFigure(const QWidget *owner, int kind, QWidget *parent)
    : TVeskWindow(parent, false), kind(kind >= 0 && kind < 5 ? kind : 0)
{
    setObjectName(QStringLiteral("frmFigure"));
    setModal(true);
    SetCaptionLook(this, 19, Qt::yellow, Qt::white);
    const FigureKind k = FigureKindOf(this->kind);
    QWidget *general = Client();
    general->setObjectName(QStringLiteral("pnlGeneralPanel"));
    general->setFixedSize(k.Width, k.Height);
    auto *outer = new QVBoxLayout(general);
    outer->setContentsMargins(5, 5, 5, 5);
    QFrame *working = SunkenPanel("pnlWorkingPanel", general);
    outer->addWidget(working);
    auto *inner = new QVBoxLayout(working);
    inner->setContentsMargins(1, 1, 1, 1);
    picture = new TPicture(PictureResource(k.Picture), false, working);
    picture->setObjectName(QStringLiteral("PanelPageControl"));
    inner->addWidget(picture);
    for (QWidget *w : std::initializer_list<QWidget *>{this, general, working, picture})
        SetCursorSlot(w, CursorSlot::Arrow3D);
    adjustSize();
    PlaceOverOwner(this, owner);
}

void TfrmFigure::showEvent(QShowEvent *e)
{
    SetTitle(this, QString::fromUtf8(FigureKindOf(kind).Title));
    picture->SetStretch(kind != 0);
    picture->setAccessibleName(windowTitle());
    TVeskWindow::showEvent(e);
}

TfrmLitre::TfrmLitre(const QWidget *owner, QWidget *parent) : TVeskWindow(parent, false)
{
    setObjectName(QStringLiteral("frmLitre"));
    setModal(true);
    SetCaptionLook(this, 19, Qt::yellow, Qt::cyan);
    QWidget *general = Client();
    general->setObjectName(QStringLiteral("pnlGeneralPanel"));
    general->setFixedSize(220, 255);
    general->setAutoFillBackground(true);
    QPalette white = general->palette();
    white.setColor(QPalette::Window, Qt::white);
    general->setPalette(white);
    auto *column = new QVBoxLayout(general);
    column->setContentsMargins(10, 6, 10, 6);
    column->setSpacing(0);
    auto *cube = new TPicture(PictureResource("litre"), false, general);
    cube->setObjectName(QStringLiteral("Image"));
    cube->setFixedSize(200, 155);
    cube->setAccessibleName(QStringLiteral("Куб с ребром 10 см"));
    column->addWidget(cube, 0, Qt::AlignHCenter);
    column->addSpacing(13);
    auto *line = new QHBoxLayout;
    line->setSpacing(0);
    QLabel *t0 = MakeLabel(QStringLiteral("Один литр"), "Tahoma", 13, Qt::blue, true, general);
    t0->setObjectName(QStringLiteral("lblTxt_0"));
    QLabel *t1 = MakeLabel(QStringLiteral(" равен объёму куба,"), "MS Sans Serif", 13, Qt::blue, false, general);
    t1->setObjectName(QStringLiteral("lblTxt_1"));
    line->addWidget(t0);
    line->addWidget(t1);
    line->addStretch();
    column->addLayout(line);
    QLabel *t2 =
        MakeLabel(QStringLiteral("каждое ребро которого равно 10 см."), "MS Sans Serif", 13, Qt::blue, false, general);
    t2->setObjectName(QStringLiteral("lblTxt_2"));
    t2->setWordWrap(true);
    column->addWidget(t2);
    column->addStretch();
    auto *formula = new TPicture(PictureResource("litre_formula"), false, general);
    formula->setObjectName(QStringLiteral("Image_A"));
    formula->setFixedSize(87, 19);
    formula->setAccessibleName(QStringLiteral("1 л = 1 дм³"));
    column->addWidget(formula, 0, Qt::AlignHCenter);
    column->addStretch();
    for (QWidget *w : std::initializer_list<QWidget *>{this, general})
        SetCursorSlot(w, CursorSlot::Arrow3D);
    adjustSize();
    ApplyBorderCorrection();
    PlaceOverOwner(this, owner);
}

void TfrmLitre::showEvent(QShowEvent *e)
{
    SetTitle(this, QStringLiteral("Мера ёмкости"));
    TVeskWindow::showEvent(e);
}

TfrmRoad::TfrmRoad(const QWidget *owner, QWidget *parent) : TVeskWindow(parent, false)
{
    setObjectName(QStringLiteral("frmRoad"));
    setModal(true);
    SetCaptionLook(this, 19, Qt::white, Qt::blue);
    QWidget *general = Client();
    general->setObjectName(QStringLiteral("pnlGeneralPanel"));
    general->setFixedSize(299, 266);
    general->setAutoFillBackground(true);
    QPalette white = general->palette();
    white.setColor(QPalette::Window, Qt::white);
    general->setPalette(white);
    auto *row = new QHBoxLayout(general);
    row->setContentsMargins(5, 5, 5, 5);
    row->setSpacing(0);
    auto *images = new QWidget(general);
    images->setObjectName(QStringLiteral("pnlImages"));
    images->setFixedWidth(150);
    auto *signs = new QVBoxLayout(images);
    signs->setContentsMargins(0, 0, 0, 0);
    signs->setSpacing(0);
    const struct {
        const char *name, *picture, *hint, *accessible;
        int height;
    } pictures[] = {{"img13", "sign_1_13", " 1.13 |", "1.13 Крутой спуск", 125},
                    {"img14", "sign_1_14", " 1.14 |", "1.14 Крутой подъём", 129}};
    for (const auto &p : pictures) {
        auto *sign = new TPicture(PictureResource(p.picture), true, images);
        sign->setObjectName(QString::fromLatin1(p.name));
        sign->setFixedSize(150, p.height);
        sign->setToolTip(HintToolTip(QString::fromUtf8(p.hint)));
        sign->setAccessibleName(QString::fromUtf8(p.accessible));
        signs->addWidget(sign);
    }
    signs->addStretch();
    row->addWidget(images);
    listView = new QTreeWidget(general);
    listView->setObjectName(QStringLiteral("ListView"));
    listView->setAccessibleName(QStringLiteral("Уклон (%) в градусы"));
    listView->setRootIsDecorated(false);
    listView->setSelectionBehavior(QAbstractItemView::SelectRows);
    listView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listView->setColumnCount(3);
    listView->setHeaderLabels({QString(), QStringLiteral("%"), QStringLiteral("Градус")});
    listView->header()->setStretchLastSection(false);
    listView->header()->setDefaultAlignment(Qt::AlignCenter);
    const int widths[3] = {0, 59, 52};
    for (int c = 0; c < 3; ++c) {
        listView->header()->setSectionResizeMode(c, QHeaderView::Fixed);
        listView->setColumnWidth(c, widths[c]);
    }
    listView->setColumnHidden(0, true);
    QFont listFont(QStringLiteral("Times New Roman"));
    listFont.setPixelSize(13);
    listView->setFont(listFont);
    QPalette p = listView->palette();
    p.setColor(QPalette::Base, QToolTip::palette().color(QPalette::ToolTipBase));
    listView->setPalette(p);
    QFont percentFont(QStringLiteral("Tahoma"));
    percentFont.setPixelSize(13);
    QFont degreeFont = percentFont;
    degreeFont.setBold(true);
    for (const SlopeRow &r : RoadSlopeRows()) {
        auto *item = new QTreeWidgetItem(listView, {QString(), r.Percent, QString::number(r.Degrees)});
        for (int c = 1; c < 3; ++c)
            item->setTextAlignment(c, Qt::AlignCenter);
        item->setFont(1, percentFont);
        item->setForeground(1, QColor(0, 0, 128));
        item->setFont(2, degreeFont);
        item->setForeground(2, Qt::black);
    }
    row->addWidget(listView, 1);
    for (QWidget *w : std::initializer_list<QWidget *>{this, general, images, listView})
        SetCursorSlot(w, CursorSlot::Arrow3D);
    adjustSize();
    ApplyBorderCorrection();
    PlaceOverOwner(this, owner);
    listView->setFocus();
}

void TfrmRoad::showEvent(QShowEvent *e)
{
    SetTitle(this, QStringLiteral("Уклон (%) в градусы"));
    TVeskWindow::showEvent(e);
}

void ShowFigure(QWidget *owner, int kind)
{
    TfrmFigure window(owner, kind, owner);
    window.exec();
}

void ShowLitre(QWidget *owner)
{
    TfrmLitre window(owner, owner);
    window.exec();
}

void ShowRoadSlopes(QWidget *owner)
{
    TfrmRoad window(owner, owner);
    window.exec();
}

} // namespace kovr
