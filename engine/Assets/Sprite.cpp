/*
 * Pairs a shared texture with a rectangle of it and its borders. The factories cover the whole
 * picture, and a null texture passes through them as a null sprite.
 */
#include "engine/Assets/Sprite.h"

#include "engine/Assets/Texture.h"

namespace Engine {

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect, SpriteBorder border)
    : _texture(std::move(texture)), _rect(rect), _border(border)
{
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, SpriteBorder border)
{
    if (!texture)
        return nullptr;
    // The size must be read before the next line moves the texture away.
    const Rect whole{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    return std::make_shared<Sprite>(std::move(texture), whole, border);
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& path, SpriteBorder border)
{
    return FromTexture(Texture::Load(path), border);
}

const std::string& Sprite::Name() const
{
    static const std::string none;
    return _texture ? _texture->Name() : none;
}

} // namespace Engine
