#include "kit/fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>

#ifdef KOVR_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace kovr {

namespace {

const QString BitmapSans = QStringLiteral("MS Sans Serif");

// Whether the registered bitmap font really offers a strike of this pixel
// size, one of the 13, 16 and 20 that its file may hold: Qt resolves it to
// exactly that size. Each size is looked up when first asked for, as a
// look-up loads the font at that size.
bool Offered(int pixels)
{
    static QHash<int, bool> known;
    if (const auto found = known.constFind(pixels); found != known.constEnd())
        return *found;
    bool offered = false;
    if (pixels == 13 || pixels == 16 || pixels == 20) {
        QFont font(BitmapSans);
        font.setPixelSize(pixels);
        const QFontInfo info(font);
        offered = info.family() == BitmapSans && info.pixelSize() == pixels;
    }
    known.insert(pixels, offered);
    return offered;
}

bool bitmapRegistered = false;

} // namespace

qreal ScreenScale()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

bool StrikeFits(int pixels, qreal scale, const std::function<bool(int)> &offered)
{
    return qFuzzyCompare(scale, 1.0) && offered(pixels);
}

QStringList SansSerifStandIns()
{
    // Measured against the 13-pixel strike over Cyrillic and Latin letters
    // and digits: Liberation Sans Narrow within 2 % of its line width,
    // DejaVu Sans Condensed 18 %, Liberation Sans 20 %, DejaVu Sans 31 %.
    return {QStringLiteral("Liberation Sans Narrow"), QStringLiteral("DejaVu Sans Condensed"),
            QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
}

std::future<void> LoadFontConfigAhead()
{
#ifdef KOVR_HAVE_FONTCONFIG
    // fontconfig builds its configuration once per process and is safe to
    // call from any thread; Qt later finds it built.
    return std::async(std::launch::async, [] { FcInit(); });
#else
    std::promise<void> ready;
    ready.set_value();
    return ready.get_future();
#endif
}

int RegisterLookAlikeFonts()
{
    static int added = -1;
    if (added >= 0)
        return added;
    added = 0;
    // Any "MS Sans Serif" that is not found, or left out below, is drawn in
    // an outline font of close widths, never in the desktop's default sans.
    QFont::insertSubstitutions(BitmapSans, SansSerifStandIns());
    const bool scaled = !qFuzzyCompare(ScreenScale(), 1.0);
    const QDir dir(QStringLiteral("/usr/share/wine/fonts"));
    for (const char *file : {"ms_sans_serif.ttf", "tahoma.ttf"}) {
        const bool bitmap = qstrcmp(file, "ms_sans_serif.ttf") == 0;
        if (bitmap && scaled)
            continue;
        if (dir.exists(QLatin1String(file)) &&
            QFontDatabase::addApplicationFont(dir.filePath(QLatin1String(file))) >= 0) {
            ++added;
            bitmapRegistered = bitmapRegistered || bitmap;
        }
    }
    return added;
}

QFont SansSerifFont(int pixels)
{
    const bool strike = bitmapRegistered && StrikeFits(pixels, ScreenScale(), Offered);
    QFont font(strike ? BitmapSans : SansSerifStandIns().constFirst());
    if (!strike)
        font.setFamilies(SansSerifStandIns());
    font.setPixelSize(pixels);
    return font;
}

QFont PixelFont(const QString &family, int pixels)
{
    if (family == BitmapSans)
        return SansSerifFont(pixels);
    QFont font(family);
    font.setPixelSize(pixels);
    return font;
}

QFont SelectorFont()
{
    return SansSerifFont(13);
}

} // namespace kovr
