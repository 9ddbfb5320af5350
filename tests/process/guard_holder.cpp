// Takes the instance guard under the name given, prints what it found (and
// what is in the way when it cannot) and, when it holds the guard, keeps it
// until killed.
#include "kit/instanceguard.h"

#include <QCoreApplication>
#include <cstdio>
#include <thread>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString name = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    QString obstacle;
    const auto result = kovr::TakeInstanceGuard(name, argc > 2 ? std::atoi(argv[2]) : 32, &obstacle);
    const char *text = result == kovr::GuardResult::First                ? "first"
                       : result == kovr::GuardResult::AlreadyRunning     ? "running"
                       : result == kovr::GuardResult::IncorrectParameter ? "incorrect"
                                                                         : "cannot";
    std::printf("%s\n", text);
    if (result == kovr::GuardResult::CannotCreate)
        std::printf("%s\n", obstacle.toLocal8Bit().constData()); // what is in the way
    std::fflush(stdout);
    if (result == kovr::GuardResult::First)
        return app.exec(); // hold until killed
    return 0;
}
