/*
 * Looks a picture up by the bytes of its key in one process-wide table and calls make on a miss.
 * The table holds weak pointers, so an entry can outlive its picture until a sweep removes it or
 * Get stores a new picture under that key. The counting functions therefore skip expired entries.
 */
#include "engine/Render/PictureStore.h"

#include <algorithm>
#include <unordered_map>

namespace Engine {

namespace {

struct Store {
    std::unordered_map<std::string, std::weak_ptr<const QImage>> pictures;
    // Keys of pictures no longer held are swept once the table has doubled since the last sweep.
    std::size_t sweepAt = 64;
};

Store& Pictures()
{
    static Store store;
    return store;
}

void Sweep(Store& store)
{
    std::erase_if(store.pictures, [](const auto& entry) { return entry.second.expired(); });
    // With 100 entries left the next sweep waits for 200; with 10 left, for 64.
    store.sweepAt = std::max<std::size_t>(64, store.pictures.size() * 2);
}

} // namespace

PictureStore::Picture PictureStore::Get(const Key& key, const std::function<QImage()>& make)
{
    Store& store = Pictures();
    if (const auto found = store.pictures.find(key.Bytes()); found != store.pictures.end()) {
        if (Picture kept = found->second.lock())
            return kept;
    }
    Picture made = std::make_shared<const QImage>(make());
    // The key is looked up again because make may itself call Get and rehash the table.
    store.pictures[key.Bytes()] = made;
    if (store.pictures.size() >= store.sweepAt)
        Sweep(store);
    return made;
}

std::size_t PictureStore::Count()
{
    std::size_t count = 0;
    for (const auto& [key, picture] : Pictures().pictures)
        count += picture.expired() ? 0 : 1;
    return count;
}

std::size_t PictureStore::Bytes()
{
    std::size_t bytes = 0;
    for (const auto& [key, picture] : Pictures().pictures) {
        if (const Picture held = picture.lock())
            bytes += static_cast<std::size_t>(held->sizeInBytes());
    }
    return bytes;
}

} // namespace Engine
