#pragma once
// The About window: product, version and year, the maker's links, the
// support number, what the machine is, and the ways to the system
// information tool and the QR window. It arrives by one of ten entrances,
// picked by the clock's second, and leaves by the matching exit.

#include "core/placement/aboutmotion.h"
#include "core/placement/placement.h"
#include "kit/machinefacts.h"
#include "kit/veskwindow.h"

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <functional>

class QLabel;
class QToolButton;

namespace kovr {

class TShadowLabel;
class TVeskLabel;
class TVeskBitBtn;

// The maker's home page and mail address.
QString HomePageAddress();
QString MailAddress();

class TfrmAbout : public TVeskWindow {
    Q_OBJECT
public:
    struct OwnerRect {
        int Left = 0, Top = 0, Height = 0, Width = 0;
    };
    TfrmAbout(const QString &version, const QString &year, OwnerRect owner, QWidget *parent = nullptr);

    int Kind() const { return kind; }
    Point Target() const { return {X0, Y0}; }
    QSize FullSize() const { return {fullWidth, fullHeight}; }
    bool Entered() const { return entered; }
    // The smallest window the title bar allows: where kind 9 starts.
    QSize MinimumWindowSize() const;

    void CloseClick();
    void lblCopyrightClick();
    void lblTelephoneClick();
    void btnQRClick();
    void btnSysInfoClick();

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent *) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void FormActivate();
    void BuildControls();
    void FillSystemFacts();
    void PlaceFactRows();
    void CentreLinks();
    QRect Full() const { return {X0, Y0, fullWidth, fullHeight}; }
    void ShowFrame(const QRect &frame);
    // Shows the motion's frames on the event loop's clock, Timing().AboutStepMs
    // apart (all at once without a delay), then calls then. holdLast keeps
    // the last frame one stage before then.
    void Play(const Motion &motion, bool holdLast, const std::function<void()> &then);
    void FinishEntrance();
    // Runs a click's action now, once the window has arrived, or not at all
    // when it is leaving.
    void WhenArrived(const std::function<void()> &action);

    QString version, year;
    OwnerRect owner;
    int kind = 0;
    int X0 = 0, Y0 = 0;
    int fullHeight = 0, fullWidth = 0;
    Steps steps;
    bool activated = false;
    bool entering = false;
    bool entered = false;
    bool closing = false;
    bool closeRequested = false;
    int requestedResult = 0;
    QList<std::function<void()>> pendingClicks;

    QLabel *imgIcon;
    TShadowLabel *lblTitle;
    QLabel *lblVM, *lblVersion, *lblBeta;
    QWidget *pnlCopyright, *pnlTelephone;
    TVeskLabel *lblCopyright, *lblTelephone;
    QToolButton *btnQR;
    QLabel *lblWindows, *lblCSDV;
    QLabel *lblType, *lbl64, *lblCpu, *lblSpeed;
    QLabel *lblFreeware;
    TVeskBitBtn *btnSysInfo, *btnClose;
};

// Opens the About window over the owner (centred on the work area without one).
void ShowAbout(QWidget *owner, const QString &version, const QString &year);

} // namespace kovr
