#include "kit/veskwindow.h"

#include "core/look/contrast.h"
#include "core/placement/placement.h"
#include "kit/accessibility.h"
#include "kit/appicon.h"
#include "kit/kitstyle.h"
#include "kit/metrics.h"
#include "kit/seams.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSet>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWindow>

namespace kovr {

namespace {
QPointer<QWidget> &Origin()
{
    static QPointer<QWidget> origin;
    return origin;
}
} // namespace

void CallAboutHook(QWidget *from)
{
    const std::function<void()> about = AboutHandler();
    if (!about)
        return;
    // Restored afterwards: About may be asked for again from a window About opened.
    const QPointer<QWidget> before = Origin();
    Origin() = from ? from->window() : nullptr;
    about();
    Origin() = before;
}

QWidget *AboutOrigin()
{
    return Origin();
}

namespace {

// The system menu's button: opening the menu is all it does, so it shows no
// arrow for it. Drawn as QToolButton draws itself, less that arrow.
class SystemMenuButton : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter p(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        option.features &= ~QStyleOptionToolButton::HasMenu;
        p.drawComplexControl(QStyle::CC_ToolButton, option);
    }
};

} // namespace

TVeskCaption::TVeskCaption(QWidget *parent)
    : QWidget(parent), start(Qt::blue), textColor(Qt::white), iconButton(new SystemMenuButton(this)),
      closeButton(new QToolButton(this))
{
    setObjectName(QStringLiteral("GradientCaption"));
    Recolor();
    captionFont = font();
    captionFont.setBold(true);
    iconButton->setObjectName(QStringLiteral("btnSystemMenu"));
    iconButton->setAccessibleName(QStringLiteral("Системное меню"));
    iconButton->setAutoRaise(true);
    iconButton->setPopupMode(QToolButton::InstantPopup);
    iconButton->setIcon(ApplicationIcon());
    iconButton->setFocusPolicy(Qt::NoFocus);
    closeButton->setObjectName(QStringLiteral("btnCaptionClose"));
    closeButton->setAccessibleName(QStringLiteral("Закрыть"));
    closeButton->setAutoRaise(true);
    closeButton->setIcon(TitleCloseIcon(textColor));
    closeButton->setFocusPolicy(Qt::NoFocus);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(2, 1, 2, 1);
    row->setSpacing(2);
    row->addWidget(iconButton);
    row->addStretch();
    row->addWidget(closeButton);
}

void TVeskCaption::SetText(const QString &t)
{
    text = t;
    update();
}

void TVeskCaption::SetStartColor(const QColor &c)
{
    start = c;
    Recolor();
}

void TVeskCaption::SetCaptionFont(const QFont &font, const QColor &color)
{
    captionFont = font;
    textColor = color;
    closeButton->setIcon(TitleCloseIcon(textColor));
    Recolor();
    updateGeometry();
}

namespace {
Rgb ToRgb(const QColor &c)
{
    return {c.red(), c.green(), c.blue()};
}
QColor ToColor(Rgb c)
{
    return QColor(c.R, c.G, c.B);
}
} // namespace

// The rule chooses the end colour; its light face is the program's own button
// colour, never the desktop's.
void TVeskCaption::Recolor()
{
    const CaptionColors chosen =
        ReadableCaption(ToRgb(start), ToRgb(textColor), ToRgb(QApplication::palette().color(QPalette::Button)));
    shownStart = ToColor(chosen.Start);
    shownEnd = ToColor(chosen.End);
    update();
}

QSize TVeskCaption::sizeHint() const
{
    const int h = std::max(QFontMetrics(captionFont).height() + 4, SystemMetrics().CaptionHeight);
    return {100, h};
}

int TVeskCaption::WidthToShow(const QString &t) const
{
    // The margins and gaps that paintEvent leaves around the text.
    const QMargins m = layout()->contentsMargins();
    return m.left() + iconButton->sizeHint().width() + 6 + QFontMetrics(captionFont).horizontalAdvance(t) + 4 +
           closeButton->sizeHint().width() + m.right() + 1;
}

void TVeskCaption::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QLinearGradient gradient(rect().topLeft(), rect().topRight());
    gradient.setColorAt(0, shownStart);
    gradient.setColorAt(1, shownEnd);
    p.fillRect(rect(), gradient);
    p.setFont(captionFont);
    p.setPen(textColor);
    p.drawText(TextArea(), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, ShownText());
}

QRect TVeskCaption::TextArea() const
{
    const int left = iconButton->geometry().right() + 6;
    return {left, 0, closeButton->geometry().left() - left - 4, height()};
}

QString TVeskCaption::ShownText() const
{
    return QFontMetrics(captionFont).elidedText(text, Qt::ElideRight, TextArea().width());
}

void TVeskCaption::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        pressedAt = e->position().toPoint();
}

// The move starts only once the pointer moves with the button held: a move
// begun at the press would swallow the second click of a double click.
void TVeskCaption::mouseMoveEvent(QMouseEvent *e)
{
    if (!pressedAt || !(e->buttons() & Qt::LeftButton))
        return;
    if ((e->position().toPoint() - *pressedAt).manhattanLength() < QApplication::startDragDistance())
        return;
    pressedAt.reset();
    if (window()->windowHandle()) {
        emit DragStarted();
        window()->windowHandle()->startSystemMove();
    }
}

void TVeskCaption::mouseReleaseEvent(QMouseEvent *)
{
    pressedAt.reset();
}

void TVeskCaption::mouseDoubleClickEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        emit DoubleClicked();
}

QMenu *StandardSystemMenu(QWidget *window)
{
    auto *menu = new QMenu(window);
    menu->setObjectName(QStringLiteral("SystemMenu"));
    auto *vesk = qobject_cast<TVeskWindow *>(window);
    menu->addAction(QStringLiteral("Восстановить"), window,
                    [window, vesk] { vesk ? vesk->Restore() : window->showNormal(); });
    menu->addAction(QStringLiteral("Переместить"), window, [window] {
        if (window->windowHandle())
            window->windowHandle()->startSystemMove();
    });
    menu->addAction(QStringLiteral("Размер"), window, [window] {
        if (window->windowHandle())
            window->windowHandle()->startSystemResize(Qt::BottomEdge | Qt::RightEdge);
    });
    menu->addAction(QStringLiteral("Свернуть"), window, &QWidget::showMinimized);
    menu->addAction(QStringLiteral("Развернуть"), window,
                    [window, vesk] { vesk ? vesk->Maximize() : window->showMaximized(); });
    menu->addSeparator();
    menu->addAction(QStringLiteral("Закрыть"), window, &QWidget::close);
    return menu;
}

namespace {
void DeleteAt(QMenu *menu, int position)
{
    const QList<QAction *> actions = menu->actions();
    if (position < actions.size()) {
        menu->removeAction(actions[position]);
        actions[position]->deleteLater();
    }
}
} // namespace

void ReduceSystemMenu(QMenu *menu, bool keepSize)
{
    DeleteAt(menu, 0); // Restore
    // Minimise, Maximise and the separator go; Size too unless the window keeps it.
    for (int i = 0; i < (keepSize ? 3 : 4); ++i)
        DeleteAt(menu, keepSize ? 2 : 1);
    AddAboutToSystemMenu(menu);
}

void AddAboutToSystemMenu(QMenu *menu)
{
    menu->addSeparator();
    QAction *about =
        menu->addAction(QStringLiteral("&About..."), menu, [menu] { CallAboutHook(menu->parentWidget()); });
    about->setData(AboutCommand);
}

QMenu *BuildSystemMenu(QWidget *window, bool keepSize)
{
    QMenu *menu = StandardSystemMenu(window);
    ReduceSystemMenu(menu, keepSize);
    return menu;
}

QMenuBar *RightJustifyMenuItem(QMenuBar *bar, QAction *item)
{
    const QList<QAction *> actions = bar->actions();
    const qsizetype from = actions.indexOf(item);
    auto *right = new QMenuBar(bar->parentWidget());
    right->setObjectName(bar->objectName() + QStringLiteral("_Right"));
    right->setStyle(bar->style());
    right->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    for (qsizetype i = from; from >= 0 && i < actions.size(); ++i) {
        bar->removeAction(actions[i]);
        right->addAction(actions[i]);
    }
    return right;
}

void ApplyHintLook()
{
    QPalette palette = QToolTip::palette();
    palette.setColor(QPalette::ToolTipBase, Qt::yellow);
    palette.setColor(QPalette::ToolTipText, QColor(0, 0, 128));
    QToolTip::setPalette(palette);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSize(10);
    QToolTip::setFont(font);
}

namespace {

// Looks at the key events of every control of one window before the control
// does. A window key's shortcut override is accepted so that no shortcut and
// no control's own binding (a line edit's Ctrl+U, say) takes it first.
class KeyPreview : public QObject {
public:
    explicit KeyPreview(TVeskWindow *window) : QObject(window), window(window) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::KeyPress && type != QEvent::ShortcutOverride) || watched == window ||
            !watched->isWidgetType() || static_cast<QWidget *>(watched)->window() != window)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (!window->IsWindowKey(key))
            return false;
        if (type == QEvent::ShortcutOverride)
            key->accept();
        else
            window->WindowKey(key);
        return true;
    }

private:
    TVeskWindow *window;
};

} // namespace

void NameControlsByHints(QWidget *root)
{
    // A control a label stands for is named by that label's text.
    QSet<const QWidget *> labelled;
    for (const QLabel *label : root->findChildren<QLabel *>())
        if (label->buddy())
            labelled.insert(label->buddy());
    for (QWidget *w : root->findChildren<QWidget *>()) {
        auto *button = qobject_cast<QAbstractButton *>(w);
        auto *combo = qobject_cast<QComboBox *>(w);
        const bool control = button || combo || qobject_cast<QLineEdit *>(w);
        const QString hint = w->toolTip().simplified();
        if (control && !hint.isEmpty()) {
            if (w->accessibleDescription().isEmpty())
                w->setAccessibleDescription(hint);
            // A caption the eye sees is the name the ear hears; the hint only
            // names a control that shows none.
            const bool captioned = (button && !button->text().remove(u'&').trimmed().isEmpty()) || labelled.contains(w);
            if (w->accessibleName().isEmpty() && !captioned)
                w->setAccessibleName(hint);
        }
        // A selector's drop-down list is named after the selector.
        if (combo && combo->view() && combo->view()->accessibleName().isEmpty() && !combo->accessibleName().isEmpty())
            combo->view()->setAccessibleName(combo->accessibleName());
    }
}

TVeskWindow::TVeskWindow(QWidget *parent, bool sizeable, bool fullSystemMenu)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint), caption(new TVeskCaption(this)), client(new QWidget(this))
{
    InstallAccessibleInterfaces();
    if (fullSystemMenu) {
        systemMenu = StandardSystemMenu(this);
        AddAboutToSystemMenu(systemMenu);
    } else {
        systemMenu = BuildSystemMenu(this, sizeable);
    }
    caption->IconButton()->setMenu(systemMenu);
    connect(caption->CloseButton(), &QToolButton::clicked, this, &QWidget::close);
    connect(caption, &TVeskCaption::DoubleClicked, this, [this] { CallAboutHook(this); });
    auto *column = new QVBoxLayout(this);
    const int frame = SystemMetrics().ThinBorder;
    column->setContentsMargins(frame, frame, frame, frame);
    column->setSpacing(0);
    column->addWidget(caption);
    column->addWidget(client, 1);
    if (!sizeable)
        column->setSizeConstraint(QLayout::SetFixedSize);
    setSizeGripEnabled(false);
    // The move or resize has ended when no further event came for a moment.
    settle.setSingleShot(true);
    settle.setInterval(250);
    connect(&settle, &QTimer::timeout, this, &TVeskWindow::KeepOnScreen);
    new KeyPreview(this);
}

void TVeskWindow::ApplyBorderCorrection(int correction)
{
    if (correction > 0)
        resize(width() + correction, height() + correction);
}

namespace {

bool IsSystemMenuKey(const QKeyEvent *e)
{
    return e->key() == Qt::Key_Space && e->modifiers() == Qt::AltModifier;
}

} // namespace

bool TVeskWindow::IsWindowKey(const QKeyEvent *e) const
{
    if (IsSystemMenuKey(e))
        return true;
    if (e->modifiers() & ~Qt::KeypadModifier)
        return false;
    return e->key() == Qt::Key_Escape || (e->key() == Qt::Key_F1 && handlesF1);
}

void TVeskWindow::WindowKey(QKeyEvent *e)
{
    if (IsSystemMenuKey(e))
        ShowSystemMenu();
    else if (e->key() == Qt::Key_F1)
        CallAboutHook(this);
    else if (e->key() == Qt::Key_Escape)
        reject();
}

void TVeskWindow::ShowSystemMenu()
{
    // Where the title bar's button drops it, with its first item chosen, as
    // a menu opened by a key is.
    QToolButton *button = caption->IconButton();
    systemMenu->popup(button->mapToGlobal(QPoint(0, button->height())));
    for (QAction *item : systemMenu->actions())
        if (item->isEnabled() && !item->isSeparator() && item->isVisible()) {
            systemMenu->setActiveAction(item);
            break;
        }
}

void TVeskWindow::setVisible(bool visible)
{
    // exec() marks the window modal just before it shows it. Only a dialog
    // gets WM_TRANSIENT_FOR from the platform; the type is set while the
    // window is hidden, so nothing is recreated on screen.
    const bool modal = isModal() || testAttribute(Qt::WA_ShowModal);
    if (visible && isHidden() && modal && windowType() == Qt::Window) {
        const bool moved = testAttribute(Qt::WA_Moved);
        setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
        setAttribute(Qt::WA_Moved, moved);
    }
    const bool was = isVisible();
    QDialog::setVisible(visible);
    // A hidden window leaves the application's children for assistive
    // technology (kit/accessibility) and a shown one joins them: say so, as
    // for a window made or destroyed, so that readers' caches follow.
    if (QAccessible::isActive() && isWindow() && was != isVisible()) {
        QAccessibleEvent event(this, isVisible() ? QAccessible::ObjectCreated : QAccessible::ObjectDestroyed);
        QAccessible::updateAccessibility(&event);
    }
}

void TVeskWindow::keyPressEvent(QKeyEvent *e)
{
    if (IsWindowKey(e)) {
        WindowKey(e);
        return;
    }
    QDialog::keyPressEvent(e);
}

void TVeskWindow::Maximize()
{
    if (IsMaximized())
        return;
    const WorkArea area = CurrentWorkArea();
    normalPlace = geometry();
    setGeometry(area.Left, area.Top, area.Width, area.Height);
    maximizedPlace = geometry();
}

void TVeskWindow::Restore()
{
    if (normalPlace)
        setGeometry(*normalPlace);
    normalPlace.reset();
    maximizedPlace.reset();
}

bool TVeskWindow::IsMaximized() const
{
    return maximizedPlace && geometry() == *maximizedPlace;
}

void TVeskWindow::moveEvent(QMoveEvent *e)
{
    QDialog::moveEvent(e);
    if (isVisible())
        settle.start();
}

void TVeskWindow::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    if (isVisible())
        settle.start();
}

void TVeskWindow::changeEvent(QEvent *e)
{
    QDialog::changeEvent(e);
    if (e->type() == QEvent::WindowTitleChange)
        caption->SetText(windowTitle());
}

void TVeskWindow::KeepOnScreen()
{
    if (IsMaximized() || isMaximized() || isMinimized())
        return;
    // The rule counts from the work area's corner: on a screen that does not
    // start at 0, 0 it holds relative to that screen.
    const QRect frame = frameGeometry();
    const WorkArea area = WorkAreaOf(this);
    const Point p = KeepOnWorkArea({0, 0, area.Width, area.Height}, frame.left() - area.Left, frame.top() - area.Top,
                                   frame.width(), frame.height());
    if (p.X + area.Left != frame.left() || p.Y + area.Top != frame.top())
        move(p.X + area.Left, p.Y + area.Top);
}

} // namespace kovr
