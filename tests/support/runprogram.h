#pragma once
// A program run to its end, as a script runs it: exit status and both outputs.
#include <QProcess>
#include <QString>
#include <QStringList>

struct Run {
    int Exit = -1; // -1 when it crashed or ran past the time
    QString Out, Err;
};

inline Run RunProgram(const QString &program, const QStringList &args,
                      const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment(), int ms = 30000)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    Run r;
    if (!p.waitForFinished(ms))
        return r;
    r.Exit = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.Out = QString::fromUtf8(p.readAllStandardOutput());
    r.Err = QString::fromUtf8(p.readAllStandardError());
    return r;
}
