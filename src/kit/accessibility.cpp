#include "kit/accessibility.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QSizeGrip>
#include <QTranslator>
#include <QWindow>

#include "kit/veskwindow.h"

#ifdef KOVR_HAVE_DBUS
#include <QDBusConnection>
#endif

namespace kovr {

const char GripName[] = "Изменение размера окна";

namespace {

const char WindowRoleKey[] = "kovrAccessibleWindow";
const char PopupKey[] = "kovrAccessiblePopup";
const char ShownItemsKey[] = "kovrAccessibleShownItems";

QMenu *PopupOf(const QWidget *button)
{
    return qobject_cast<QMenu *>(button->property(PopupKey).value<QObject *>());
}

// A button that pops up a menu: pressing it, or its action, opens the menu.
class PopupButtonAccessible : public QAccessibleWidget {
public:
    explicit PopupButtonAccessible(QAbstractButton *button) : QAccessibleWidget(button, QAccessible::ButtonMenu) {}

    QString text(QAccessible::Text t) const override
    {
        QString s = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && s.isEmpty())
            s = Button()->text().remove(u'&');
        return s;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.hasPopup = true;
        s.pressed = Button()->isDown();
        return s;
    }
    int childCount() const override { return PopupOf(widget()) ? 1 : 0; }
    QAccessibleInterface *child(int index) const override
    {
        QMenu *menu = PopupOf(widget());
        return index == 0 && menu ? QAccessible::queryAccessibleInterface(menu) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && child->object() && child->object() == PopupOf(widget()) ? 0 : -1;
    }
    QStringList actionNames() const override
    {
        return QStringList{pressAction(), showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        if (action == pressAction() || action == showMenuAction())
            Button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QAbstractButton *Button() const { return static_cast<QAbstractButton *>(widget()); }
};

// A size grip: named, so that the tree holds no nameless object.
class GripAccessible : public QAccessibleWidget {
public:
    explicit GripAccessible(QWidget *grip) : QAccessibleWidget(grip, QAccessible::Grip) {}
    QString text(QAccessible::Text t) const override
    {
        QString s = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && s.isEmpty())
            s = QString::fromUtf8(GripName);
        return s;
    }
};

// The gradient title bar, named by the text it shows.
class CaptionAccessible : public QAccessibleWidget {
public:
    explicit CaptionAccessible(TVeskCaption *caption) : QAccessibleWidget(caption, QAccessible::TitleBar) {}
    QString text(QAccessible::Text t) const override
    {
        QString s = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && s.isEmpty()) {
            const auto *caption = static_cast<const TVeskCaption *>(widget());
            s = caption->Text().isEmpty() ? caption->window()->windowTitle() : caption->Text();
        }
        return s;
    }
};

// A selector, named by its label as every other control is (Qt's own names
// it by its value on Unix) and valued by its current item: by the item's
// accessible text where the selector is read as shown, else by its text.
// Otherwise as Qt's own selector: its list, and an editable one's field, as
// its children, the list opened by its action.
class SelectorAccessible : public QAccessibleWidget {
public:
    explicit SelectorAccessible(QComboBox *combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: {
            const QString name = QAccessibleWidget::text(t);
            return name.isEmpty() ? Value() : name; // a selector without a label says at least what it shows
        }
        case QAccessible::Value:
            return Value();
        case QAccessible::Accelerator:
            return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
        default:
            return QAccessibleWidget::text(t);
        }
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = Combo()->view()->isVisible();
        return s;
    }
    int childCount() const override { return Combo()->lineEdit() ? 2 : 1; }
    QAccessibleInterface *child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(Combo()->view());
        if (index == 1 && Combo()->lineEdit())
            return QAccessible::queryAccessibleInterface(Combo()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child || !child->object())
            return -1;
        if (child->object() == Combo()->view())
            return 0;
        return Combo()->lineEdit() && child->object() == Combo()->lineEdit() ? 1 : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        QLineEdit *field = Combo()->lineEdit();
        if (field && field->isVisible() && QRect(field->mapToGlobal(QPoint(0, 0)), field->size()).contains(x, y))
            return QAccessible::queryAccessibleInterface(field);
        return nullptr;
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString &action) override
    {
        if (action != showMenuAction() && action != pressAction())
            return;
        if (Combo()->view()->isVisible())
            Combo()->hidePopup();
        else
            Combo()->showPopup();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QComboBox *Combo() const { return static_cast<QComboBox *>(widget()); }
    QString Value() const
    {
        if (Combo()->lineEdit())
            return Combo()->lineEdit()->text();
        if (Combo()->property(ShownItemsKey).toBool()) {
            const QVariant read = Combo()->currentData(Qt::AccessibleTextRole);
            if (read.isValid())
                return read.toString();
        }
        return Combo()->currentText();
    }
};

// A window named by the title its caption shows, which may differ from the
// title the desktop's task list shows.
class WindowAccessible : public QAccessibleWidget {
public:
    WindowAccessible(QWidget *w, QAccessible::Role role) : QAccessibleWidget(w, role) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            if (const auto *window = qobject_cast<const TVeskWindow *>(widget());
                window && !window->Caption()->Text().isEmpty())
                return window->Caption()->Text();
        return QAccessibleWidget::text(t);
    }
};

// The application, whose children are the windows on the screen. Qt's own
// lists every top-level window that was ever shown and not yet destroyed:
// the hidden tool windows would stay in the tree all session.
class ShownWindowsApplication : public QAccessibleApplication {
public:
    int childCount() const override { return int(Windows().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QObjectList windows = Windows();
        return index >= 0 && index < windows.size() ? QAccessible::queryAccessibleInterface(windows[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && child->object() ? int(Windows().indexOf(child->object())) : -1;
    }

private:
    static QObjectList Windows()
    {
        QObjectList list;
        for (QWindow *w : QGuiApplication::topLevelWindows()) {
            if (!w->isVisible() || w->type() == Qt::Popup || w->type() == Qt::Desktop)
                continue;
            if (QAccessibleInterface *root = w->accessibleRoot(); root && root->object())
                list.append(root->object());
        }
        return list;
    }
};

// Drops what the cache holds for the widget, so that its next interface comes from the factory.
void Renew(QWidget *w)
{
    if (QAccessibleInterface *old = QAccessible::queryAccessibleInterface(w))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
}

QAccessibleInterface *Factory(const QString &, QObject *object)
{
    if (object && object == QCoreApplication::instance())
        return new ShownWindowsApplication();
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *w = static_cast<QWidget *>(object);
    if (w->isWindow() && w->property(WindowRoleKey).toBool())
        return new WindowAccessible(w, QAccessible::Window);
    if (auto *button = qobject_cast<QAbstractButton *>(w); button && PopupOf(button))
        return new PopupButtonAccessible(button);
    if (qobject_cast<QSizeGrip *>(w))
        return new GripAccessible(w);
    if (auto *combo = qobject_cast<QComboBox *>(w))
        return new SelectorAccessible(combo);
    if (auto *caption = qobject_cast<TVeskCaption *>(w))
        return new CaptionAccessible(caption);
    // A bevel line is a separator and a sunken panel a plain container: neither
    // is a nameless frame, which a screen reader takes for a window.
    if (w->metaObject() == &QFrame::staticMetaObject) {
        const QFrame::Shape shape = static_cast<QFrame *>(w)->frameShape();
        const bool line = shape == QFrame::HLine || shape == QFrame::VLine;
        return new QAccessibleWidget(w, line ? QAccessible::Separator : QAccessible::Client);
    }
    return nullptr;
}

} // namespace

void InstallAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        // The application's interface may have been made already, by Qt's bridge.
        if (QObject *app = QCoreApplication::instance())
            if (QAccessibleInterface *old = QAccessible::queryAccessibleInterface(app);
                old && !dynamic_cast<ShownWindowsApplication *>(old))
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
        return true;
    }();
    Q_UNUSED(installed);
}

void ReadItemsAsShown(QComboBox *selector)
{
    InstallAccessibleInterfaces();
    selector->setProperty(ShownItemsKey, true);
    Renew(selector);
}

void ShowAsWindow(QWidget *window)
{
    InstallAccessibleInterfaces();
    window->setProperty(WindowRoleKey, true);
    Renew(window);
}

void AttachPopup(QAbstractButton *button, QMenu *menu)
{
    InstallAccessibleInterfaces();
    button->setProperty(PopupKey, QVariant::fromValue<QObject *>(menu));
    Renew(button);
    if (menu->accessibleName().isEmpty() && menu->title().isEmpty())
        menu->setAccessibleName(button->accessibleName().isEmpty() ? button->text().remove(u'&')
                                                                   : button->accessibleName());
}

std::future<void> ConnectSessionBusAhead()
{
#ifdef KOVR_HAVE_DBUS
    const QString platform = QGuiApplication::platformName();
    if (platform == u"xcb" || platform.startsWith(u"wayland"))
        return std::async(std::launch::async, [] { QDBusConnection::sessionBus(); });
#endif
    return {};
}

bool LoadQtTranslation(const QString &localeName, const QString &folder)
{
    static QPointer<QTranslator> loaded;
    auto *app = QCoreApplication::instance();
    const QLocale locale(localeName);
    if (!app || locale.language() != QLocale::Russian)
        return false;
    auto *translator = new QTranslator(app);
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
        delete translator;
        return false;
    }
    if (loaded) {
        QCoreApplication::removeTranslator(loaded);
        delete loaded;
    }
    loaded = translator;
    QCoreApplication::installTranslator(translator);
    return true;
}

bool LoadQtTranslation()
{
    // Russian whatever the process's locale: the stock texts speak the
    // language of the rest of the window, not the user's.
    return LoadQtTranslation(QStringLiteral("ru_RU"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

} // namespace kovr
