#pragma once
// The command-line converter: arguments in, the text to print and the exit
// status out. Names are laid out and results formatted as the result list
// shows them, in a terminal's columns.

#include "core/engine/format.h"
#include "core/layout/layout.h"

#include <QString>
#include <QStringList>

namespace kovr {

// Width of a text in a monospace terminal: one column per character,
// combining marks taking none.
int TerminalWidth(const QString &text);

struct CliSetting {
    Separators Sep;       // the locale's separators
    bool Russian = false; // help in Russian
};

struct CliOutput {
    int Exit = 0; // 0 done, 2 bad arguments or names, 3 a result overflowed
    QString Out;
    QString Err;
};

CliOutput RunConvertCli(const QStringList &args, const CliSetting &setting);

} // namespace kovr
