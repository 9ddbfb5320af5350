// The main window's life cycle: construction, first activation, keys, closing.
#include "ui/mainwindow/mainwindow.h"
#include "kit/look.h"

#include "buildsettings.h"

#include "core/diagnostics/exceptionlog.h"
#include "core/engine/numbertext.h"
#include "core/text/locale.h"
#include "kit/accessibility.h"
#include "kit/imagelists.h"
#include "kit/messages.h"
#include "kit/metrics.h"
#include "kit/seams.h"
#include "kit/splash.h"
#include "kit/veskabout.h"
#include "ui/mainwindow/toolwindows.h"
#include "ui/pages/categorypage.h"
#include "ui/pages/resultmodel.h"
#include "ui/search/searchresults.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QPropertyAnimation>
#include <QTreeView>
#include <algorithm>

namespace kovr {

TfrmKovr::TfrmKovr(const LoadedSettings &settings, const QString &path, TfrmLoading *splashWindow)
    : TVeskWindow(nullptr, true, true), ShownCategory(CategoryAt(settings.Working.CategoryIndex)),
      Working(settings.Working), Record(settings.Record), settingsPath(path), splash(splashWindow),
      toolWindows(std::make_unique<ToolWindows>(this)),
      search(std::make_unique<SearchSession>(
          this, [this](int32_t ref) { GoToUnit(ref); }, [this] { return Working.StripedRows; })),
      about([window = QPointer<TfrmKovr>(this)] {
          if (window)
              ShowAbout(window, QStringLiteral(KOVR_VERSION), QStringLiteral(KOVR_YEAR));
      })
{
    setObjectName(QStringLiteral("frmKovr"));
    ShowAsWindow(this);
    setAttribute(Qt::WA_DeleteOnClose, false);
    ApplyHintLook();
    setWindowTitle(ProgramName());
    Caption()->SetCaptionFont(look::CaptionFont(19), Qt::white);
    Caption()->SetStartColor(Qt::blue);
    const WindowGeometry g = MainWindowGeometry(settings, BorderCorrection());
    setGeometry(g.Left, g.Top, g.Width, g.Height);
    setMinimumSize(MainWindowMinWidth, MainWindowMinHeight);
    BuildFrame();
    BuildMenus();
    BuildPages();
    NameControlsByHints(this);
}

TfrmKovr::~TfrmKovr() = default;

void TfrmKovr::showEvent(QShowEvent *e)
{
    TVeskWindow::showEvent(e);
    Caption()->SetText(QStringLiteral("Преобразование различных единиц измерения"));
    if (!activated) {
        ViewTabSheet();
        // The first frame is final: the results are computed and the field
        // focused before the window reaches the screen. An error is announced
        // by the first activation's recompute, once the window is there.
        try {
            ComputeShownPage();
        } catch (...) {
        }
        FocusField();
    }
}

void TfrmKovr::changeEvent(QEvent *e)
{
    TVeskWindow::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && !activated)
        FirstActivation();
}

void TfrmKovr::FirstActivation()
{
    if (activated)
        return;
    activated = true;
    MainWindowReady = true;
    if (splash) {
        splash->hide();
        splash->deleteLater();
    }
    if (Working.StartMaximized)
        Maximize();
    FocusInput();
    Recompute();
    // The first frame is painted and flushed before the first page is built.
    BuildPagesWhenIdle(16);
}

namespace {

bool IsListJump(const QKeyEvent *e)
{
    return e->modifiers() == Qt::ControlModifier && (e->key() == Qt::Key_Home || e->key() == Qt::Key_End);
}

bool IsMenuBarKey(const QKeyEvent *e)
{
    return e->key() == Qt::Key_F10 && e->modifiers() == Qt::NoModifier;
}

bool IsContextMenuKey(const QKeyEvent *e)
{
    return (e->key() == Qt::Key_F10 && e->modifiers() == Qt::ShiftModifier) ||
           (e->key() == Qt::Key_Menu && e->modifiers() == Qt::NoModifier);
}

} // namespace

// The enabled command whose shortcut is this key, if any.
QAction *TfrmKovr::ShortcutAction(const QKeyEvent *e) const
{
    const QKeySequence pressed(e->keyCombination());
    for (QAction *a : actions())
        if (a->isEnabled() && !a->shortcut().isEmpty() && a->shortcut() == pressed)
            return a;
    return nullptr;
}

bool TfrmKovr::MenuBarActive() const
{
    return (mainMenu && mainMenu->activeAction()) || (rightMenu && rightMenu->activeAction());
}

bool TfrmKovr::IsWindowKey(const QKeyEvent *e) const
{
    return TVeskWindow::IsWindowKey(e) || IsListJump(e) || IsMenuBarKey(e) || IsContextMenuKey(e) || ShortcutAction(e);
}

void TfrmKovr::WindowKey(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        // While the bar holds the keys (Escape closed its menu), Escape
        // leaves the bar; only Escape in the window itself asks to quit.
        if (MenuBarActive() || qobject_cast<QMenuBar *>(focusWidget()))
            LeaveMenuBar();
        else if (ConfirmExit(this))
            close();
    } else if (IsListJump(e)) {
        CategoryPage *page = Page(ShownCategory);
        page->SelectAtTop(e->key() == Qt::Key_Home ? 0 : page->Model()->rowCount() - 1);
    } else if (IsMenuBarKey(e)) {
        OpenMenuBar();
    } else if (IsContextMenuKey(e)) {
        ContextMenuKey();
    } else if (QAction *command = ShortcutAction(e)) {
        command->trigger();
    } else {
        TVeskWindow::WindowKey(e);
    }
}

void TfrmKovr::FillSettings()
{
    Record.Category = uint8_t(Index(ShownCategory));
    const QRect frame = frameGeometry();
    // A negative left tells the next start to maximize.
    Record.WindowLeft = IsMaximized() ? std::min(frame.left(), -1) : frame.left();
    Record.WindowTop = frame.top();
    Record.WindowHeight = frame.height();
    Record.WindowWidth = frame.width();
    for (int k = 0; k < CategoryCount; ++k)
        if (pages[size_t(k)])
            pages[size_t(k)]->FillRecord(Record.Pages[size_t(k)]);
}

bool TfrmKovr::SaveRecord(bool tellUser)
{
    FillSettings();
    const bool existed = QFileInfo(settingsPath).isFile();
    int error = 0;
    if (SaveSettings(settingsPath, Record, &error))
        return true;
    const bool logged = std::any_of(logPlaces.begin(), logPlaces.end(), [](const QString &p) { return !p.isEmpty(); });
    QString written;
    if (logged) {
        const QString exe = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        const QString what = QStringLiteral("Настройки программы не сохранены: %1: %2")
                                 .arg(SaveFailureReason(error), QDir::toNativeSeparators(settingsPath));
        written = AppendExceptionLogFirst(
            logPlaces, ExceptionLogLine(exe, LogDateTime(QDateTime::currentDateTime()), 0, u'\n' + what));
    }
    // Once a run: a second failure would tell nothing new.
    if (tellUser && !saveFailureTold) {
        saveFailureTold = true;
        QString text = SaveFailureText(settingsPath, error, existed && QFileInfo(settingsPath).isFile());
        if (logged)
            text += QStringLiteral("\r\n\r\n") + LoggedWhereText(written);
        ShowMsgOverForm(this, text, MsgKind::Error);
    }
    return false;
}

void TfrmKovr::SaveAtSessionEnd()
{
    if (closing)
        return;
    // The log-out may still be cancelled: the window stays as it is, and no
    // window is put in the way of the session's end.
    SaveRecord(false);
}

void TfrmKovr::EndSession()
{
    if (closing)
        return;
    closing = true;
    // The program ends without a window's closing: this is its one save, and
    // a message would hold the end of the session up; the log tells.
    SaveRecord(false);
    MainWindowReady = false;
}

void TfrmKovr::closeEvent(QCloseEvent *e)
{
    if (!closing) {
        closing = true;
        SaveRecord(true);
        MainWindowReady = false;
        toolWindows->Hide();
        search->HideWindows();
    }
    const int fadeOutMs = Timing().FadeOutMs;
    if (faded || fadeOutMs <= 0) {
        TVeskWindow::closeEvent(e);
        return;
    }
    // Fade out first, then close for real.
    e->ignore();
    if (fading)
        return;
    fading = true;
    auto *fade = new QPropertyAnimation(this, "windowOpacity", this);
    fade->setDuration(fadeOutMs);
    fade->setEndValue(0.0);
    connect(fade, &QPropertyAnimation::finished, this, [this] {
        faded = true;
        close();
    });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace kovr
