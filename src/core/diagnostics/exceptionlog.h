#pragma once
// The application-wide error report: one line appended to the log (beside
// the executable or in the user's folder, see storeplaces.h), and the text
// the user is shown.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace kovr {

// "Exception <class> in module <module> at <address>.\n<message>" with a full
// stop added when the message lacks one.
QString ExceptionStandardText(const QString &className, const QString &module, uintptr_t relativeAddress,
                              const QString &message);

// The log line: file name, date and time, address (8 upper-case hex digits),
// then the standard text after its first line feed (at most 260 characters),
// ended by a carriage return alone.
QString ExceptionLogLine(const QString &exeFileName, const QString &dateTime, uintptr_t address,
                         const QString &standardText);

// Appends the line, never through a link, making the log's folder (0700)
// when missing; false when the line did not
// reach the file whole (a folder or file that cannot be written, a full disk).
bool AppendExceptionLog(const QString &logPath, const QString &line) noexcept;

// Appends the line to the first of the places that takes it whole (empty
// names and repeats passed over): the log's own place first, then the
// places it falls back to. The place written, or empty when none took it.
QString AppendExceptionLogFirst(const QStringList &places, const QString &line) noexcept;

// The line a message adds to tell where the report went: the file, or that
// no folder took it.
QString LoggedWhereText(const QString &written);

// "Exception condition: <class>\r\n\r\nPlease call me up: <phone with '-' for blanks>";
// without a phone, the first line alone.
QString ExceptionUserMessage(const QString &className, const QString &supportPhone);

// The system's short date and long time of a moment.
QString LogDateTime(const QDateTime &when);

// The log beside an executable: its path with the extension ".log".
QString LogPathFor(const QString &executable);

} // namespace kovr
