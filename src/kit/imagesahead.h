#pragma once
// Pictures made on a thread of their own while the start goes on.

#include <QHash>
#include <QImage>
#include <QList>
#include <functional>
#include <future>
#include <utility>

namespace kovr {

// Makes an image for each key at once, on a thread of its own (none for no
// keys). Image gives a key's image: the one made ahead, once that thread is
// done, else one made now. Make must be safe on any thread: an image and a
// painter on it are.
template <typename Key> class ImagesAhead {
public:
    ImagesAhead(QList<Key> keys, std::function<QImage(const Key &)> make) : make(std::move(make))
    {
        if (keys.isEmpty())
            return;
        images = std::async(std::launch::async, [keys = std::move(keys), make = this->make] {
                     QHash<Key, QImage> made;
                     for (const Key &key : keys)
                         made.insert(key, make(key));
                     return made;
                 }).share();
    }

    QImage Image(const Key &key) const
    {
        const QImage ahead = images.valid() ? images.get().value(key) : QImage();
        return ahead.isNull() && make ? make(key) : ahead;
    }

private:
    std::function<QImage(const Key &)> make;
    std::shared_future<QHash<Key, QImage>> images;
};

} // namespace kovr
