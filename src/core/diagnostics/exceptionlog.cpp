#include "core/diagnostics/exceptionlog.h"

#include "core/files/safefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace kovr {

QString ExceptionStandardText(const QString &className, const QString &module, uintptr_t relativeAddress,
                              const QString &message)
{
    const QString address = QStringLiteral("%1").arg(quint64(relativeAddress), 8, 16, QLatin1Char('0')).toUpper();
    return QStringLiteral("Exception %1 in module %2 at %3.\n%4%5")
        .arg(className, module, address, message, message.endsWith(u'.') ? QString() : QStringLiteral("."));
}

QString ExceptionLogLine(const QString &exeFileName, const QString &dateTime, uintptr_t address,
                         const QString &standardText)
{
    QString text = standardText;
    if (text.startsWith(u'\r'))
        text.remove(0, 1);
    const qsizetype lf = text.indexOf(u'\n');
    if (lf >= 0)
        text = text.mid(lf + 1, 260);
    const QString hex = QStringLiteral("%1").arg(quint64(address) & 0xFFFFFFFFu, 8, 16, QLatin1Char('0')).toUpper();
    return exeFileName + u'\t' + dateTime + u'\t' + hex + u'\t' + text + u'\r';
}

bool AppendExceptionLog(const QString &logPath, const QString &line) noexcept
{
    try {
        return MakePrivateFolders(QFileInfo(logPath).absolutePath()) && AppendToFile(logPath, line.toUtf8());
    } catch (...) {
        return false;
    }
}

QString ExceptionUserMessage(const QString &className, const QString &supportPhone)
{
    const QString condition = QStringLiteral("Exception condition: ") + className;
    if (supportPhone.isEmpty())
        return condition; // a build without a number asks nobody to call
    QString phone = supportPhone;
    phone.replace(u' ', u'-');
    return condition + QStringLiteral("\r\n\r\nPlease call me up: ") + phone;
}

QString LogDateTime(const QDateTime &when)
{
    const QLocale locale = QLocale::system();
    return locale.toString(when.date(), QLocale::ShortFormat) + u' ' +
           locale.toString(when.time(), QLocale::LongFormat);
}

QString LogPathFor(const QString &executable)
{
    const QFileInfo info(executable);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".log"));
}

} // namespace kovr
