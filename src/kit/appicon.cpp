#include "kit/appicon.h"

#include "kit/imagelists.h"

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
    InitAppResources();
    return IconFromSvg(QStringLiteral(":/app/kovrantel.svg"));
}

} // namespace kovr
