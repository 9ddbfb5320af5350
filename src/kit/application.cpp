/*
 * Sets up the program's style and palette, and turns any exception that escapes an event handler
 * into a log entry and an error message while the event loop keeps running. notify wraps each
 * dispatch: EAbort is dropped silently and anything else goes to HandleException. HandleException
 * describes the error by class, message and address, then appends one line to the first log place
 * that accepts it. It then shows a message that gives the support number and, if needed, where the
 * log went. ShowActivated is a separate helper for showing the first window already focused.
 */
#include "kit/application.h"

#include "buildsettings.h"

#include "core/diagnostics/exceptionlog.h"
#include "core/engine/errors.h"
#include "core/settings/storeplaces.h"
#include "kit/kitstyle.h"
#include "kit/messages.h"

#include <QFileInfo>
#include <QTimer>
#include <typeinfo>

#ifdef Q_OS_UNIX
#include <dlfcn.h>
#endif
#ifdef __GNUG__
#include <cstdlib>
#include <cxxabi.h>
#endif

namespace kovr {

const char SupportPhone[] = KOVR_SUPPORT_PHONE;
// sizeof counts the closing null, so 17 bytes allow 16 visible characters.
static_assert(sizeof(SupportPhone) <= 17, "the support number holds at most 16 characters");

namespace {

QString TypeName(const std::type_info &type)
{
#ifdef __GNUG__
    int status = 0;
    // Under GCC and Clang, type names are mangled; the demangled buffer comes from malloc, hence
    // std::free, and any non-zero status falls back to the raw name.
    char *readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    if (status == 0 && readable) {
        const QString name = QString::fromLatin1(readable);
        std::free(readable);
        return name;
    }
#endif
    return QString::fromLatin1(type.name());
}

struct Described {
    QString ClassName;
    QString Message;
    const void *Address = nullptr;
};

Described Describe(const std::exception_ptr &error)
{
    try {
        // Rethrowing lets the catch clauses sort the error by type; KovrError is tried first so
        // that its own class name and address are kept.
        std::rethrow_exception(error);
    } catch (const KovrError &e) {
        return {QString::fromLatin1(e.ClassName()), QString::fromUtf8(e.what()), e.Address()};
    } catch (const std::exception &e) {
        return {TypeName(typeid(e)), QString::fromUtf8(e.what()), nullptr};
    } catch (...) {
        return {QStringLiteral("Exception"), QStringLiteral("Unknown exception"), nullptr};
    }
}

// The address relative to the module that holds it, when the system tells.
uintptr_t RelativeAddress(const void *address)
{
#ifdef Q_OS_UNIX
    Dl_info info;
    // dli_fbase is where the module was loaded, so an address of 0x401234 in a module based at
    // 0x400000 gives 0x1234; without that information the absolute address is returned.
    if (address && dladdr(address, &info) && info.dli_fbase)
        return uintptr_t(address) - uintptr_t(info.dli_fbase);
#endif
    return uintptr_t(address);
}

} // namespace

TKovrApplication::TKovrApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setStyle(new TKitStyle);
    // The program's own colours throughout: its windows fix many text
    // colours, which must not meet a desktop's dark backgrounds.
    setPalette(ProgramPalette());
}

bool TKovrApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const EAbort &) {
        // EAbort ends the handler quietly: no log and no message, and the event counts as
        // unhandled.
        return false;
    } catch (...) {
        HandleException(std::current_exception());
        return false;
    }
}

void ShowActivated(QWidget *window)
{
    window->show();
    QApplication::setActiveWindow(window);
    window->activateWindow();
    // If the window still holds the application's active state a second later but the system never
    // gave it focus, it is made inactive so it no longer paints as focused.
    QTimer::singleShot(1000, window, [window] {
        if (QApplication::activeWindow() == window && !QGuiApplication::focusWindow())
            QApplication::setActiveWindow(nullptr);
    });
}

void TKovrApplication::HandleException(const std::exception_ptr &error) noexcept
{
    try {
        const Described d = Describe(error);
        const QString exe = RunningProgramPath();
        const QString module = QFileInfo(exe).fileName();
        const QString standard = ExceptionStandardText(d.ClassName, module, RelativeAddress(d.Address), d.Message);
        const QString lives = FindStorePlaces(exe).Log;
        // The executable's own log place is tried before the fallbacks; the path actually written
        // is returned and compared below. The log line keeps the absolute address, while the
        // standard text carries the module-relative one.
        const QString written = AppendExceptionLogFirst(
            QStringList{lives} + LogFallbacks(),
            ExceptionLogLine(module, LogDateTime(QDateTime::currentDateTime()), uintptr_t(d.Address), standard));
        QString text = ExceptionUserMessage(d.ClassName, QString::fromUtf8(SupportPhone));
        // The log's own place needs no word; any other is named.
        if (written != lives)
            text += QStringLiteral("\r\n\r\n") + LoggedWhereText(written);
        ShowMsg(text, MsgKind::Error);
    } catch (...) {
        // Reporting must never fail in turn.
    }
}

} // namespace kovr
