#include "kit/imagelists.h"

#include "kit/imagesahead.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <vector>

// The pictures live in a resource of this static library; naming its
// initialiser keeps the linker from dropping it.
static void InitImageResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(images);
        return true;
    }();
    Q_UNUSED(done);
}

namespace kovr {

namespace {

constexpr int MenuCount = int(ImageId::Amphora) + 1;
constexpr int BallCount = 2;

// Renders its picture at the size a menu, list or button asks for, once per
// size, so no image-format plugin has to be deployed and nothing is drawn
// before it is shown.
class SvgIconEngine : public QIconEngine {
public:
    explicit SvgIconEngine(QString path, const QList<QSize> &ahead = {})
        : path(std::move(path)), drawnAhead(ahead, [path = this->path](const QSize &size) { return Draw(path, size); })
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatio(), mode, state));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        const quint64 key = quint64(size.width()) << 32 | quint64(size.height()) << 2 | quint64(mode);
        if (const auto found = cache.constFind(key); found != cache.constEnd())
            return *found;
        QPixmap normal = mode == QIcon::Normal ? Render(size) : pixmap(size, QIcon::Normal, state);
        QPixmap result = normal;
        if (mode != QIcon::Normal) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            result = QApplication::style()->generatedIconPixmap(mode, normal, &option);
        }
        cache.insert(key, result);
        return result;
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine *clone() const override { return new SvgIconEngine(path); }
    bool isNull() override { return false; } // only existing pictures get an engine

private:
    // Safe on any thread: an image, the SVG library and a painter on it.
    static QImage Draw(const QString &path, const QSize &size)
    {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QSvgRenderer renderer(path);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        return image;
    }

    QPixmap Render(const QSize &size) const { return QPixmap::fromImage(drawnAhead.Image(size)); }

    QString path;
    QHash<quint64, QPixmap> cache;
    ImagesAhead<QSize> drawnAhead;
};

QIcon CachedIcon(std::vector<QIcon> &cache, std::vector<bool> &tried, int index, const QString &path)
{
    if (!tried[index]) {
        InitImageResources();
        cache[index] = IconFromSvg(path);
        tried[index] = true;
    }
    return cache[index];
}

} // namespace

// The picture is read when first drawn: a start builds many menus whose
// pictures nobody sees yet.
QIcon IconFromSvg(const QString &path, const QList<QSize> &drawAhead)
{
    if (!QFile::exists(path))
        return {};
    return QIcon(new SvgIconEngine(path, drawAhead));
}

int MenuImageCount()
{
    return MenuCount;
}

QIcon MenuImage(ImageId id)
{
    const int index = int(id);
    static std::vector<QIcon> cache(MenuCount);
    static std::vector<bool> tried(MenuCount, false);
    if (index < 0 || index >= MenuCount)
        return {};
    return CachedIcon(cache, tried, index, QStringLiteral(":/images/menu/%1.svg").arg(index, 2, 10, QLatin1Char('0')));
}

QIcon BallImage(int index)
{
    static std::vector<QIcon> cache(BallCount);
    static std::vector<bool> tried(BallCount, false);
    if (index < 0 || index >= BallCount)
        return {};
    return CachedIcon(cache, tried, index, QStringLiteral(":/images/balls/%1.svg").arg(index));
}

} // namespace kovr
