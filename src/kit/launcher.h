#pragma once
// Starting programs and opening documents, links and mail, all through the
// launcher seam. Results follow the shell's convention: above 32 is success,
// otherwise one of the error codes that ShellErrorText knows:
//   2  the file or program does not exist (also for an empty target);
//   3  the folder of an explicit path does not exist;
//   5  an existing program could not be started;
//   31 nothing accepted the document or link, the link's scheme is not one
//      of http, https, ftp, mailto and file, or the verb is not supported.
// Supported verbs: "open" (or none) for everything, "explore" for folders.

#include "kit/seams.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class QWidget;

namespace kovr {

constexpr int ShellSuccess = 42;

int RunProgram(const QString &file, const QStringList &parameters = {}, const QString &verb = QStringLiteral("open"),
               const QString &folder = {});
int OpenDocument(const QString &target);
int OpenLink(const QString &target);
// Opens a new mail to the address with ProgramName as the subject.
int SendMail(const QString &address);
// The link SendMail opens; the address is percent-encoded so that it cannot
// add headers or change the subject.
QString MailLink(const QString &address);

// Shows the shell's error text in the message window when the code is a
// failure (32 or below); returns the code.
int ReportShellError(int code);

// The calculators tried in turn by StartCalculator.
QStringList CalculatorPrograms();
// What the message window says when none of them is installed: the
// programs looked for and the package that gives one.
QString NoCalculatorText();
// Starts the first calculator that can be started; otherwise shows in the
// message window NoCalculatorText when none is installed (on Windows the
// shell's error text), the shell's error text when one failed to start. The
// owner is unused: the message window centres itself.
void StartCalculator(QWidget *owner = nullptr);

// What the online test looks at in each network interface.
struct InterfaceState {
    bool Up = false;
    bool Running = false;
    bool Loopback = false;
    int Addresses = 0;
};
// The system's network interfaces by name, as they are now.
QMap<QString, InterfaceState> CurrentInterfaces();
// Online when some interface other than loopback is up, running and has an address.
bool AnyInterfaceOnline(const QList<InterfaceState> &interfaces);

} // namespace kovr
