#include "core/files/guardplace.h"

#include <QDir>

namespace kovr {

bool IsPrivateFolder(const FolderFacts &facts, unsigned uid)
{
    return facts.Exists && facts.IsFolder && facts.Owner == uid && (facts.Mode & 077) == 0;
}

QString GuardFolder(const QString &runtimeDir, bool runtimeIsPrivate, const QString &cacheHome, const QString &home)
{
    if (!runtimeDir.isEmpty() && QDir::isAbsolutePath(runtimeDir) && runtimeIsPrivate)
        return QDir::cleanPath(runtimeDir);
    QString cache;
    if (!cacheHome.isEmpty() && QDir::isAbsolutePath(cacheHome))
        cache = cacheHome;
    else if (!home.isEmpty() && QDir::isAbsolutePath(home))
        cache = home + QStringLiteral("/.cache");
    else
        return {};
    return QDir::cleanPath(cache + QStringLiteral("/kovrantel"));
}

QString GuardFileName(const QString &name)
{
    QString file = name;
    for (QChar &c : file)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'-' && c != u'_')
            c = u'_';
    return file + QStringLiteral(".lock");
}

} // namespace kovr
