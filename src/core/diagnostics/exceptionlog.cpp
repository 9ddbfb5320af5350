#include "core/diagnostics/exceptionlog.h"

#include "core/files/safefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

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

namespace {

// In a folder that everyone writes into and only owners may delete from (the
// temporary folder), a folder of that name may be someone else's: only the
// user's own real folder is written into.
bool FolderIsTrusted(const QString &folder)
{
#ifdef Q_OS_UNIX
    struct stat parent {};
    struct stat own {};
    if (::stat(QFile::encodeName(QFileInfo(folder).absolutePath()).constData(), &parent) != 0)
        return false;
    if (!(parent.st_mode & S_ISVTX))
        return true;
    return ::lstat(QFile::encodeName(folder).constData(), &own) == 0 && S_ISDIR(own.st_mode) &&
           own.st_uid == ::geteuid() && (own.st_mode & 0077) == 0;
#else
    Q_UNUSED(folder);
    return true;
#endif
}

} // namespace

bool AppendExceptionLog(const QString &logPath, const QString &line) noexcept
{
    try {
        const QString folder = QFileInfo(logPath).absolutePath();
        return MakePrivateFolders(folder) && FolderIsTrusted(folder) && AppendToFile(logPath, line.toUtf8());
    } catch (...) {
        return false;
    }
}

QString AppendExceptionLogFirst(const QStringList &places, const QString &line) noexcept
{
    try {
        QStringList tried;
        for (const QString &place : places) {
            if (place.isEmpty() || tried.contains(place))
                continue;
            tried << place;
            if (AppendExceptionLog(place, line))
                return place;
        }
    } catch (...) {
    }
    return QString();
}

QString LoggedWhereText(const QString &written)
{
    return written.isEmpty() ? QStringLiteral("Запись о сбое не сделана: ни одна папка не приняла её.")
                             : QStringLiteral("Запись о сбое: %1").arg(QDir::toNativeSeparators(written));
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
