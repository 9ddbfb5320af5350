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

QStringList GuardFolders(const QString &runtimeDir, bool runtimeIsPrivate, const QString &cacheHome,
                         const QString &home, const QString &tempDir, unsigned uid)
{
    QStringList folders;
    const auto add = [&folders](const QString &folder) {
        if (!folder.isEmpty() && !folders.contains(folder))
            folders << folder;
    };
    const QString own = QStringLiteral("kovrantel-") + QString::number(uid);
    if (!runtimeDir.isEmpty() && QDir::isAbsolutePath(runtimeDir) && runtimeIsPrivate)
        add(QDir::cleanPath(runtimeDir));
    QStringList bases;
    if (!cacheHome.isEmpty() && QDir::isAbsolutePath(cacheHome))
        bases << cacheHome;
    if (!home.isEmpty() && QDir::isAbsolutePath(home))
        bases << home + QStringLiteral("/.cache");
    if (!tempDir.isEmpty() && QDir::isAbsolutePath(tempDir))
        bases << tempDir;
    for (const QString &base : bases) {
        if (base != tempDir)
            add(QDir::cleanPath(base + QStringLiteral("/kovrantel")));
        add(QDir::cleanPath(base + u'/' + own));
    }
    return folders;
}

QString GuardFolderProblem(const FolderFacts &facts, unsigned uid, const QString &ownerName)
{
    if (!facts.Exists)
        return QStringLiteral("не удаётся создать");
    if (!facts.IsFolder)
        return QStringLiteral("не папка, а файл или ссылка");
    if (facts.Owner != uid) {
        const QString who = facts.Owner == 0 ? QStringLiteral("администратору (root)")
                            : ownerName.isEmpty() ? QStringLiteral("другому пользователю (%1)").arg(facts.Owner)
                                                  : QStringLiteral("другому пользователю (%1)").arg(ownerName);
        return QStringLiteral("принадлежит ") + who;
    }
    if ((facts.Mode & 077) != 0)
        return QStringLiteral("открыта другим пользователям");
    return {};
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
