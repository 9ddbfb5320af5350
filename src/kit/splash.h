#pragma once
// The splash window shown while the program starts, and the two small
// rounded windows that a user can drag by any point: "already running" and
// "not connected".

#include "kit/veskcursor.h"

#include <QDialog>
#include <QPoint>

class QLabel;
class QPushButton;

namespace kovr {

class TShadowLabel;

class TfrmLoading : public QWidget {
    Q_OBJECT
public:
    explicit TfrmLoading(QWidget *parent = nullptr);
};

// A borderless modal window with a rounded outline, dragged by its surface.
class TDraggableWindow : public QDialog {
    Q_OBJECT
public:
    TDraggableWindow(CursorSlot restCursorSlot, QWidget *parent);

protected:
    // Lets every child but the buttons take part in dragging.
    void EnableDragging();
    void SetRoundedOutline(int corner);
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *) override;

private:
    bool dragging = false;
    QPoint origin;
    CursorSlot restCursor;
};

class TfrmRunning : public TDraggableWindow {
    Q_OBJECT
public:
    explicit TfrmRunning(QWidget *parent = nullptr);
};

class TfrmNotInet : public TDraggableWindow {
    Q_OBJECT
public:
    explicit TfrmNotInet(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *) override;
};

void ShowRunning();
void ShowOffline();

// Opens a web page unless the computer is offline, which shows the offline window instead.
bool OpenWebPage(const QString &url);

} // namespace kovr
