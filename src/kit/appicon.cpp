#include "kit/appicon.h"

#include "kit/imagelists.h"

#include <QGuiApplication>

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
        // The sizes Qt asks of a scalable window icon on X11, the 64 of the
        // splash and About among them: drawn while the start goes on, not
        // when the first window is made.
        QList<QSize> ahead;
        for (const int side : {16, 32, 64, 128})
            ahead.append(QSize(side, side) * qApp->devicePixelRatio());
        return IconFromSvg(QStringLiteral(":/app/kovrantel.svg"), ahead);
    }();
    return icon;
}

} // namespace kovr
