#pragma once
// The single-instance guard: a lock that exists exactly as long as the
// process holding it, also after a crash or kill, and that only the same
// user can take (an exclusive lock on a file in a folder of the user's own;
// a named pipe on Windows).

#include <QString>

namespace kovr {

extern const char InstanceGuardName[]; // "One_Instalation_Program_Kovrantel_12_June_2015"

enum class GuardResult { First, AlreadyRunning, IncorrectParameter, CannotCreate };

// Takes the guard under the name; it stays held until the process ends.
// When it cannot be made, obstacle (when given) tells in words what is in
// the way: the place and what is wrong with it.
GuardResult TakeInstanceGuard(const QString &name, int size, QString *obstacle = nullptr);

// The message for a guard that cannot be made.
QString GuardObstacleText(const QString &obstacle);

// As above, and tells the user of a bad parameter or of a guard that cannot
// be created. What follows is the caller's to decide.
GuardResult CheckInstanceGuard(const QString &name, int size);

} // namespace kovr
