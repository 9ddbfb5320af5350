#pragma once
// Pictures made on a thread of their own while the start goes on.

#include <QHash>
#include <QImage>
#include <QList>
#include <future>
#include <utility>

namespace kovr {

// Makes an image for each key at once, on a thread of its own (none for no
// keys); Take waits for that thread and gives the key's image, or a null
// image for a key not among them. Make must be safe on any thread: an image
// and a painter on it are.
template <typename Key> class ImagesAhead {
public:
    ImagesAhead() = default;
    template <typename Make> ImagesAhead(QList<Key> keys, Make make)
    {
        if (keys.isEmpty())
            return;
        images = std::async(std::launch::async, [keys = std::move(keys), make = std::move(make)] {
                     QHash<Key, QImage> made;
                     for (const Key &key : keys)
                         made.insert(key, make(key));
                     return made;
                 }).share();
    }

    QImage Take(const Key &key) const { return images.valid() ? images.get().value(key) : QImage(); }

private:
    std::shared_future<QHash<Key, QImage>> images;
};

} // namespace kovr
