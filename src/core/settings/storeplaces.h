#pragma once
// Where the settings record and the error log live. A program installed by
// the build's install rules, under whatever prefix, keeps them in the user's
// own folders by the XDG rules, whoever runs it (root too, who could write
// into its folder); any
// other copy (unpacked, portable, the build tree) keeps them beside itself
// when its folder takes files, as a portable copy always had them, and in
// the user's folders when it does not.

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace kovr {

// The user's folders as the environment names them; empty when unset.
struct UserFolders {
    QString ConfigHome; // XDG_CONFIG_HOME
    QString StateHome;  // XDG_STATE_HOME
    QString Home;       // HOME
};

struct StorePlaces {
    QString RecordRead;  // read once at start
    QString RecordWrite; // saved to
    QString Log;         // error lines appended to
    friend bool operator==(const StorePlaces &, const StorePlaces &) = default;
};

// <config>/kovrantel/kovrantel.ini and <state>/kovrantel/kovrantel.log, each
// base from its XDG variable when that is an absolute path, else from the
// home folder; empty when neither gives an absolute path.
QString UserRecordPath(const UserFolders &user);
QString UserLogPath(const UserFolders &user);

// The choice itself. installed: the program runs from the installed
// programs' folder; folderWritable: a file can be saved beside the program.
// A record of the user's own is read before one beside the program, which
// is read only until the first save has made the user's own: otherwise each
// start would bring back the record found beside the program.
// An installed program without any user folder saves nothing.
StorePlaces ChooseStorePlaces(const QString &executable, const UserFolders &user, bool installed, bool folderWritable,
                              bool recordBeside, bool userRecordExists);

// The folders named by the environment; a missing or relative HOME is taken
// from the password database.
UserFolders UserFoldersFrom(const QProcessEnvironment &env);

// The folder the build installs the program into (its install prefix and
// bin folder), absolute.
QString InstalledProgramFolder();

// True when the program's file lies in the folder: canonical paths compared
// byte for byte, so links and "/bin" for "/usr/bin" do not deceive it.
bool RunsFromFolder(const QString &executable, const QString &folder);

// Where an error line goes when the log's own place refuses it, in order:
// the user's state folder, the user's cache folder (XDG_CACHE_HOME or
// ~/.cache), then a folder of the user's own in the temporary folder (TMPDIR
// or /tmp, when it exists). Places that cannot be named are left out.
QStringList LogFallbacks(const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment());

// True when the installed tree stands around the program: the sound module
// lies where the install rules put it, at the same way from the program's
// folder under any prefix. A copy elsewhere (the build tree, a portable
// folder) has no such folder beside it.
bool HasInstalledLayout(const QString &executable);

// Looks at the disk and the environment, then chooses. The program counts as
// installed in the configured folder or wherever it has the installed
// layout. The program's folder counts as writable only when a temporary file
// of the record's save can really be made there (root passes every
// permission test but not a read-only mount).
StorePlaces FindStorePlaces(const QString &executable,
                            const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment(),
                            const QString &installedFolder = InstalledProgramFolder());

// The running program's file by a name that reaches it. Normally its real
// path; when a folder's name on the way holds bytes that are not text in
// the system's encoding (no QString can carry them), the program's folder
// through a handle held open for the run ("/proc/self/fd/N/kovrantel"), so
// that every path built from it (record, log, sound module) names the real
// folder byte for byte.
QString RunningProgramPath();

} // namespace kovr
