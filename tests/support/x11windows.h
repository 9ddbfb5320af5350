#pragma once
// What an X server shows of a process, read with xdotool: tests that start
// the real program under Xvfb wait for its windows this way.
#include <QElapsedTimer>
#include <QProcess>
#include <QSize>
#include <QThread>

namespace x11 {

inline QString Run(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    p.waitForFinished(10000);
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// Sizes of the visible windows of a process that carry the program's title.
inline QList<QSize> VisibleWindows(qint64 pid)
{
    QList<QSize> sizes;
    const QStringList ids =
        Run({u"search"_qs, u"--onlyvisible"_qs, u"--pid"_qs, QString::number(pid), u"--name"_qs, u"^Kovrantel$"_qs})
            .split(u'\n', Qt::SkipEmptyParts);
    for (const QString &id : ids) {
        // "Geometry: 545x323" is the line that gives the size.
        for (const QString &line : Run({u"getwindowgeometry"_qs, id}).split(u'\n')) {
            const qsizetype at = line.indexOf(u"Geometry: "_qs);
            if (at < 0)
                continue;
            const QStringList wh = line.mid(at + 10).trimmed().split(u'x');
            if (wh.size() == 2)
                sizes << QSize(wh[0].toInt(), wh[1].toInt());
        }
    }
    return sizes;
}

// The main window is the one window of its size (the splash and the small
// windows are far lower).
inline bool IsMainWindow(QSize s)
{
    return s.width() >= 500 && s.height() >= 250;
}

// Waits until the process shows its main window; false when it ended first or the time ran out.
inline bool WaitForMainWindow(const QProcess &process, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms && process.state() == QProcess::Running) {
        for (QSize s : VisibleWindows(process.processId()))
            if (IsMainWindow(s))
                return true;
        QThread::msleep(50);
    }
    return false;
}

// Ends the program as a session's end does (it saves and quits); killed when
// it has not ended within ten seconds.
inline void Stop(QProcess &process)
{
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
    }
}

} // namespace x11
