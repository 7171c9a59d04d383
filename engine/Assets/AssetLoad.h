#pragma once

#include <memory>

#include "engine/Assets/AssetReference.h"
#include "engine/Assets/AsyncOperation.h"

namespace Engine {

class AudioClip;
class Sprite;

// The load of one referenced picture or sound (ContentPackages::Load), shared by everyone who
// asks for the same reference.
class AssetLoad : public AsyncOperation {
public:
    const AssetReference& Reference() const { return _reference; }
    // The picture, when the reference is one and it loaded; null otherwise.
    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    // The sound, when the reference is one and it loaded; null otherwise.
    const std::shared_ptr<AudioClip>& GetClip() const { return _clip; }

private:
    friend class ContentPackages;
    AssetReference _reference;
    std::shared_ptr<Sprite> _sprite;
    std::shared_ptr<AudioClip> _clip;
};

} // namespace Engine
