#pragma once
// The frameless window every window of the program is built from: a
// gradient title bar with the system menu (also on Alt+Space), Escape and F1,
// the caption double click, and the pull back onto the work area after a move or resize.

#include "kit/metrics.h"

#include <QDialog>
#include <QFont>
#include <QTimer>
#include <functional>
#include <optional>

class QMenu;
class QMenuBar;
class QAction;
class QLabel;
class QToolButton;
class QVBoxLayout;

namespace kovr {

// Opens the About window through AboutHandler (seams.h). from is the window
// that asks; while the handler runs AboutOrigin() names it (null when not
// known), so that About opens in front of it, also when it stays on top.
void CallAboutHook(QWidget *from = nullptr);
QWidget *AboutOrigin();

constexpr int AboutCommand = 2024;

// The gradient title bar.
class TVeskCaption : public QWidget {
    Q_OBJECT
public:
    explicit TVeskCaption(QWidget *parent = nullptr);
    void SetText(const QString &text);
    QString Text() const { return text; }
    // The colour asked for; the bar draws its gradient as ReadableCaption
    // chooses, so that its text keeps a readable contrast over the whole of it.
    void SetStartColor(const QColor &c);
    void SetCaptionFont(const QFont &font, const QColor &color);
    // The colours as drawn.
    QColor StartColor() const { return shownStart; }
    QColor EndColor() const { return shownEnd; }
    QColor TextColor() const { return textColor; }
    QToolButton *IconButton() const { return iconButton; }
    QToolButton *CloseButton() const { return closeButton; }
    QSize sizeHint() const override;
    // The narrowest bar that shows the text whole, between its two buttons.
    int WidthToShow(const QString &text) const;
    // The text as the bar shows it now: cut with an ellipsis when too long.
    QString ShownText() const;

signals:
    void DoubleClicked();
    void DragStarted();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void mouseDoubleClickEvent(QMouseEvent *) override;

private:
    QRect TextArea() const;
    void Recolor();

    std::optional<QPoint> pressedAt;
    QString text;
    QColor start, textColor;
    QColor shownStart, shownEnd;
    QFont captionFont;
    QToolButton *iconButton;
    QToolButton *closeButton;
};

// The standard system menu of a window: Restore, Move, Size, Minimise,
// Maximise, a separator and Close, each doing what it says.
QMenu *StandardSystemMenu(QWidget *window);
// Trims a standard system menu to Move, Close (fixed windows) or Move, Size,
// Close (sizeable ones) and adds a separator and "&About..." (2024).
void ReduceSystemMenu(QMenu *menu, bool keepSize);
// Keeps the menu's items and adds a separator and "&About..." (2024).
void AddAboutToSystemMenu(QMenu *menu);
QMenu *BuildSystemMenu(QWidget *window, bool keepSize);

// Moves a menu-bar item and the items after it into a second bar, drawn like
// the first, for the caller to place at the right end of the row. A bar of its
// own, not a corner widget, so that assistive technology finds its items.
QMenuBar *RightJustifyMenuItem(QMenuBar *bar, QAction *item);

// The look of every tooltip: yellow, "Times New Roman" 10 points, navy.
void ApplyHintLook();

// Gives every button, field and selector below root its tooltip's text as
// its accessible description and, when it has no name of its own and shows
// no caption, as its name, so that a screen reader can name it and
// automation can find it. A captioned button keeps its caption as its name.
void NameControlsByHints(QWidget *root);

class TVeskWindow : public QDialog {
    Q_OBJECT
public:
    // sizeable: the window can be resized and keeps "Size" in its system menu;
    // fullSystemMenu: the standard items all stay and About is added after them.
    explicit TVeskWindow(QWidget *parent = nullptr, bool sizeable = false, bool fullSystemMenu = false);
    TVeskCaption *Caption() const { return caption; }
    QWidget *Client() const { return client; }
    QMenu *SystemMenu() const { return systemMenu; }
    // Opens the system menu below the title bar's button, as Alt+Space does.
    void ShowSystemMenu();
    // Grows a window of fixed design size by the border correction, this
    // system's unless another is given.
    void ApplyBorderCorrection(int correction = BorderCorrection());
    // Maximizing is the window's own: it fills the work area and remembers its
    // place, so it works the same with or without a window manager, and a
    // window counts as maximized only while it really fills the work area.
    void Maximize();
    void Restore();
    bool IsMaximized() const;
    // F1 opens About; on by default. Alt+Space opens the system menu.
    void SetHandlesF1(bool on) { handlesF1 = on; }

    // Key preview: the window sees its keys before the focused control does,
    // so they work wherever the focus is. IsWindowKey says which keys are the
    // window's; WindowKey acts on one.
    virtual bool IsWindowKey(const QKeyEvent *e) const;
    virtual void WindowKey(QKeyEvent *e);

    // A modal window is a dialog to the window manager, transient for the
    // window it was opened from (its parent), so that it opens in front of
    // that window even when that one stays on top.
    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent *) override;
    void moveEvent(QMoveEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void changeEvent(QEvent *) override;

private:
    void KeepOnScreen();

    TVeskCaption *caption;
    QWidget *client;
    QMenu *systemMenu;
    QTimer settle;
    std::optional<QRect> normalPlace, maximizedPlace;
    bool handlesF1 = true;
};

} // namespace kovr
