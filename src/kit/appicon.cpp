#include "kit/appicon.h"

#include "kit/imagelists.h"

#include <QApplication>
#include <QTimer>

// The icon lives in a resource of this static library; naming its
// initialiser keeps the linker from dropping it.
static void InitAppResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(app);
        return true;
    }();
    Q_UNUSED(done);
}

namespace kovr {

QIcon ApplicationIcon()
{
    // One icon for the run, so its pictures are drawn once.
    static const QIcon icon = [] {
        InitAppResources();
        // The sizes the first windows show, the splash's 64 and a caption's
        // 16, are drawn while the start goes on. The others that a window
        // icon needs on X11 wait for SetWindowIconLater.
        QList<QSize> ahead;
        for (const int side : {16, 64})
            ahead.append(QSize(side, side) * qApp->devicePixelRatio());
        return IconFromSvg(QStringLiteral(":/app/kovrantel.svg"), ahead);
    }();
    return icon;
}

void SetWindowIconLater(int afterMs)
{
    QTimer::singleShot(afterMs, qApp, [] { QApplication::setWindowIcon(ApplicationIcon()); });
}

} // namespace kovr
