#pragma once
// Where the single-instance guard file lives: a folder that only its user
// can enter, so no one else can take the guard first.

#include <QString>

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

// The guard's file name: the name with every character that is not a
// letter, digit, '-' or '_' replaced by '_', then ".lock".
QString GuardFileName(const QString &name);

} // namespace kovr
