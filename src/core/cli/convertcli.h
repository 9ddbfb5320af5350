#pragma once
// The command-line converter: arguments in, the text to print and the exit
// status out. Names are laid out and results formatted as the result list
// shows them, in a terminal's columns. Conversions read from standard input
// go through the streams the caller hands in, one answer per line.

#include "core/engine/format.h"
#include "core/layout/layout.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace kovr {

// Width of a text in a monospace terminal: one column per character,
// combining marks taking none.
int TerminalWidth(const QString &text);

struct CliSetting {
    Separators Sep;              // the locale's separators
    bool Russian = false;        // messages in Russian
    bool InputIsTerminal = true; // without arguments, a piped standard input holds conversions
};

// Standard input and output for conversions read line by line.
struct CliStreams {
    std::function<bool(QString &line)> ReadLine;       // false at the end of the input
    std::function<bool(const QString &text)> Write;    // standard output; false when the write failed
    std::function<void(const QString &text)> WriteErr; // standard error
};

struct CliOutput {
    // 0 done; 1 the output could not be written; 2 bad arguments, names or
    // numbers (in standard-input mode: some line failed); 3 a result overflowed.
    int Exit = 0;
    QString Out;
    QString Err;
};

CliOutput RunConvertCli(const QStringList &args, const CliSetting &setting, const CliStreams &streams = {});

// A value as typed: the number rule on digits grouped in thousands, as this
// program prints them grouped (the field's and the paste's reading of groups,
// JoinDigitGroups, with groups of three).
std::optional<double> ReadCliNumber(QStringView text, const Separators &sep);

// The message for a failed write to standard output, from its errno.
QString WriteFailureMessage(int error, bool russian);

} // namespace kovr
