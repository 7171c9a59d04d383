#pragma once

#include <memory>
#include <string>

#include "engine/Core/Rect.h"

namespace Engine {

class Texture;

// Nine-slice borders in texture pixels: the corners keep their size when the sprite is stretched.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
    bool IsEmpty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

// A rectangle of a texture, optionally nine-sliced.
class Sprite {
public:
    Sprite(std::shared_ptr<Texture> texture, Rect rect, SpriteBorder border = {});

    // A sprite covering a whole loaded picture; null when the picture cannot be read.
    static std::shared_ptr<Sprite> Load(const std::string& path, SpriteBorder border = {});
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, SpriteBorder border = {});

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    // In texture pixels, origin at the bottom-left.
    const Rect& TextureRect() const { return _rect; }
    const SpriteBorder& Border() const { return _border; }
    const std::string& Name() const;
    float Width() const { return _rect.width; }
    float Height() const { return _rect.height; }

private:
    std::shared_ptr<Texture> _texture;
    Rect _rect;
    SpriteBorder _border;
};

} // namespace Engine
