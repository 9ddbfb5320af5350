#pragma once
// Where the settings record and the error log live: beside the program when
// its folder takes files, as a portable copy always had them; otherwise in
// the user's own folders by the XDG rules, so that a program installed in a
// system folder keeps its settings.

#include <QProcessEnvironment>
#include <QString>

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

// The choice itself. folderWritable: a file can be saved beside the program.
// A record of the user's own is read before one beside the program, which
// is read only until the first save has made the user's own: otherwise each
// start would bring back the record found beside the program.
StorePlaces ChooseStorePlaces(const QString &executable, const UserFolders &user, bool folderWritable,
                              bool recordBeside, bool userRecordExists);

// The folders named by the environment; a missing or relative HOME is taken
// from the password database.
UserFolders UserFoldersFrom(const QProcessEnvironment &env);

// Looks at the disk and the environment, then chooses. The program's folder
// counts as writable only when a temporary file of the record's save can
// really be made there (root passes every permission test but not a
// read-only mount).
StorePlaces FindStorePlaces(const QString &executable,
                            const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment());

} // namespace kovr
