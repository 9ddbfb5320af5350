#pragma once
// Where the single-instance guard file lives: a folder that only its user
// can enter, so no one else can take the guard first.

#include <QString>
#include <QStringList>

namespace kovr {

// What the file system says about a folder (taken without following a link).
struct FolderFacts {
    bool Exists = false;
    bool IsFolder = false; // a real folder, not a link to one
    unsigned Owner = 0;
    unsigned Mode = 0; // permission bits
};

// A folder of the user's own that no one else may enter or write.
bool IsPrivateFolder(const FolderFacts &facts, unsigned uid);

// The runtime folder when it is set, absolute and private; else the
// program's folder in the user's cache: XDG_CACHE_HOME when absolute, else
// HOME/.cache. Empty when neither can be named.
QString GuardFolder(const QString &runtimeDir, bool runtimeIsPrivate, const QString &cacheHome, const QString &home);

// Every place the guard may live, in the order tried: the runtime folder
// when private; then in the user's cache (as GuardFolder names it, and
// HOME/.cache when XDG_CACHE_HOME points elsewhere) the program's folder and,
// for when another user or a run as root holds that one, a folder named with
// the user's number; last the same in the temporary folder. A folder that is
// not the user's alone is passed over, so all copies of one user's program
// meet at the first one that is.
QStringList GuardFolders(const QString &runtimeDir, bool runtimeIsPrivate, const QString &cacheHome,
                         const QString &home, const QString &tempDir, unsigned uid);

// Why a folder cannot hold the guard, in words for the user (the folder
// itself not named); empty when it can. ownerName: the owner's user name.
QString GuardFolderProblem(const FolderFacts &facts, unsigned uid, const QString &ownerName);

// The guard's file name: the name with every character that is not a
// letter, digit, '-' or '_' replaced by '_', then ".lock".
QString GuardFileName(const QString &name);

} // namespace kovr
