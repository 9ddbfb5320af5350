#pragma once
// The on-screen Russian keyboard: fifty keys whose clicks type their
// character into a target control exactly as a typed key would. A general
// window: its host sets the target, whether Enter shows and where it opens.

#include "kit/veskwindow.h"

#include <QAbstractButton>
#include <QPointer>
#include <array>

class QLabel;

namespace kovr {

constexpr int VirtualKeyCount = 50;
constexpr int KeyBackspaceNo = 14;
constexpr int KeyEnterNo = 15;
constexpr int KeySpaceNo = 49;

// The character of a key, unshifted or shifted.
QChar KeyChar(int key, bool shifted);

// One key: a raised panel that is lowered while the mouse holds it.
class TVirtualKey : public QAbstractButton {
    Q_OBJECT
public:
    TVirtualKey(int key, QWidget *parent);
    int Key() const { return key; }
    bool Lowered() const { return lowered; }
    void SetBevelWidth(int width) { bevel = width; }

signals:
    void Pressed(int key);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;

private:
    int key;
    int bevel = 1;
    bool lowered = false;
};

class TfrmKbdVrtl : public TVeskWindow {
    Q_OBJECT
public:
    explicit TfrmKbdVrtl(QWidget *parent = nullptr);

    // The control that receives the characters.
    QPointer<QWidget> TargetWindow;
    // Both take effect at the next showing.
    void SetStayOnTop(bool on) { stayOnTop = on; }
    void SetShowEnter(bool on) { showEnter = on; }
    void SetPosition(const QPoint &p) { move(p); }
    int DesignWidth() const { return designWidth; }
    int DesignHeight() const { return designHeight; }
    bool IsOpen() const { return isOpen; }

    bool ShiftDown() const { return shiftDown; }
    bool CapsLock() const { return capsLockOn; }
    TVirtualKey *KeyPanel(int key) const { return keys[size_t(key)]; }
    // The text a key shows now (empty for Backspace, Enter and the space bar).
    QString KeyCaption(int key) const;
    void RefreshKeyCaptions();

    bool IsWindowKey(const QKeyEvent *e) const override;
    void WindowKey(QKeyEvent *e) override;

protected:
    void showEvent(QShowEvent *) override;
    void closeEvent(QCloseEvent *) override;
    void keyReleaseEvent(QKeyEvent *) override;

private:
    void KeyClick(int key);

    std::array<TVirtualKey *, VirtualKeyCount> keys{};
    std::array<QLabel *, VirtualKeyCount> labels{};
    int designWidth = 0, designHeight = 0;
    bool isOpen = false;
    bool showEnter = true;
    bool stayOnTop = false;
    bool shiftDown = false;
    bool capsLockOn = false;
};

} // namespace kovr
