#pragma once

// Inside the engine only: pictures made for drawing, shared by everything that shows the same.

#include <QImage>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace Engine {

// The pictures graphics draw from (a shape, a text, a tinted or a scaled picture), one for each
// content and size however many graphics show it. A picture lives while a graphic holds it; the
// store only finds it again, so what no graphic on show holds is gone.
class PictureStore {
public:
    using Picture = std::shared_ptr<const QImage>;

    // What identifies a picture: the values it is made from, in order.
    class Key {
    public:
        template <class T>
        Key& operator<<(const T& value)
        {
            static_assert(std::is_trivially_copyable_v<T>);
            _bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
            return *this;
        }
        Key& operator<<(const std::string& text)
        {
            *this << text.size();
            _bytes += text;
            return *this;
        }
        const std::string& Bytes() const { return _bytes; }

    private:
        std::string _bytes;
    };

    // The picture kept under that key, or the one make gives, kept under it from now on.
    static Picture Get(const Key& key, const std::function<QImage()>& make);
    // The pictures alive and their size in bytes.
    static std::size_t Count();
    static std::size_t Bytes();
};

} // namespace Engine
