#pragma once
// What a screen reader finds beyond the stock interfaces: the main window as
// a window named by its caption, a button's popup menu as its child, named
// size grips, selectors named by their labels, only the windows shown as the
// application's children, and the program's own translation of Qt's stock texts.

#include <QString>
#include <future>

class QAbstractButton;
class QComboBox;
class QMenu;
class QWidget;

namespace kovr {

// Installs the interfaces below; every window calls it, once is enough.
void InstallAccessibleInterfaces();

// Shown to assistive technology as a window, not a dialog. Call before the
// window is first shown.
void ShowAsWindow(QWidget *window);

// The menu that a click on the button pops up: the button is a menu button
// whose child is the menu, so the menu and its items can be reached while it
// is closed. A menu without a title or name is named after the button.
void AttachPopup(QAbstractButton *button, QMenu *menu);

// A selector whose items draw their text in a way of their own (marks that
// only lay the text out, say) is read by each item's Qt::AccessibleTextRole,
// where one is set, in place of the item's text: its name and value are what
// the eye sees. Call before the selector is first shown.
void ReadItemsAsShown(QComboBox *selector);

// The accessible name of a size grip.
extern const char GripName[];

// Opens the session bus on a thread of its own, on desktops where screen
// readers are reached through it. Qt's bridge to them waits for that bus when
// the first window is shown, and a bus started on demand takes tens of
// milliseconds. The result's destructor waits for the thread: hold it while
// the application object lives.
std::future<void> ConnectSessionBusAhead();

// Loads Qt's own translation (the stock menus of fields and scroll bars, the
// standard buttons) for the language of locale, from folder; nothing when
// that language is not Russian or the file is missing. Says whether it loaded.
bool LoadQtTranslation(const QString &localeName, const QString &folder);
// The Russian one, whatever the process's locale, from the system's folder
// of Qt translations.
bool LoadQtTranslation();

} // namespace kovr
