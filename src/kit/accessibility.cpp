#include "kit/accessibility.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QSizeGrip>
#include <QTranslator>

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

// A selector read by its items' accessible texts; otherwise as Qt's own
// selector: its list as the one child, the list opened by its action.
class ShownSelectorAccessible : public QAccessibleWidget {
public:
    explicit ShownSelectorAccessible(QComboBox *combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        QString s;
        switch (t) {
        case QAccessible::Name:
#ifndef Q_OS_UNIX // elsewhere than on Unix a selector is named by its own name; on Unix by its value
            s = QAccessibleWidget::text(t);
            break;
#endif
        case QAccessible::Value: {
            const QVariant read = Combo()->currentData(Qt::AccessibleTextRole);
            s = read.isValid() ? read.toString() : Combo()->currentText();
            break;
        }
        case QAccessible::Accelerator:
            s = QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
            break;
        default:
            break;
        }
        return s.isEmpty() ? QAccessibleWidget::text(t) : s;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = Combo()->view()->isVisible();
        return s;
    }
    int childCount() const override
    {
        return 1;
    }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(Combo()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && child->object() == Combo()->view() ? 0 : -1;
    }
    QStringList actionNames() const override
    {
        return {showMenuAction(), pressAction()};
    }
    void doAction(const QString &action) override
    {
        if (action != showMenuAction() && action != pressAction())
            return;
        if (Combo()->view()->isVisible())
            Combo()->hidePopup();
        else
            Combo()->showPopup();
    }
    QStringList keyBindingsForAction(const QString &) const override
    {
        return {};
    }

private:
    QComboBox *Combo() const
    {
        return static_cast<QComboBox *>(widget());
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
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *w = static_cast<QWidget *>(object);
    if (w->isWindow() && w->property(WindowRoleKey).toBool())
        return new QAccessibleWidget(w, QAccessible::Window);
    if (auto *button = qobject_cast<QAbstractButton *>(w); button && PopupOf(button))
        return new PopupButtonAccessible(button);
    if (qobject_cast<QSizeGrip *>(w))
        return new GripAccessible(w);
    if (auto *combo = qobject_cast<QComboBox *>(w); combo && combo->property(ShownItemsKey).toBool())
        return new ShownSelectorAccessible(combo);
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
