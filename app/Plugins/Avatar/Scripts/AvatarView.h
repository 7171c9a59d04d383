#pragma once

#include <memory>

#include "engine/Core/Component.h"
#include "engine/Core/Subscription.h"

namespace Engine {
class Image;
class Scene;
class SceneObject;
}

namespace Sprout::Avatar {

class AvatarChoices;

// Draws one child's avatar as fifteen stacked pictures and repaints them all whenever the bound
// choices change. The template decides where each picture lies and in which order; the view only
// gives them their pictures and tints.
class AvatarView : public Engine::Component {
public:
    // Set by the template:
    Engine::Image* _bodyImage = nullptr;
    Engine::Image* _hairImage = nullptr;
    Engine::Image* _noseImage = nullptr;
    Engine::Image* _mouthImage = nullptr;
    Engine::Image* _eyesImage = nullptr;
    Engine::Image* _eyebrowsImage = nullptr;
    Engine::Image* _faceDetailsImage = nullptr;
    Engine::Image* _tShirtImage = nullptr;
    Engine::Image* _tShirtDesignImage = nullptr;
    Engine::Image* _necklaceImage = nullptr;
    Engine::Image* _capeBackImage = nullptr;
    Engine::Image* _capeFrontImage = nullptr;
    Engine::Image* _headAccessoryImage = nullptr;
    Engine::Image* _barretesImage = nullptr;
    Engine::Image* _glassesImage = nullptr;

    // The template: a square object stretched over its parent, the cape behind the body and again
    // over the shoulders, the face, then the hair and what sits on the head.
    static AvatarView* Build(Engine::Scene& scene, Engine::SceneObject* parent);

    // Binds the view to the choices (replacing an earlier binding) and paints them at once. The
    // view keeps them alive, so a student rebuilt meanwhile never leaves it reading freed ones.
    void SetAvatar(std::shared_ptr<AvatarChoices> avatarChoices);
    const std::shared_ptr<AvatarChoices>& BoundChoices() const { return _childAvatar; }

protected:
    void OnDestroy() override;

private:
    void OnAvatarChanged();

    std::shared_ptr<AvatarChoices> _childAvatar;
    Engine::Subscription _repaint;
};

} // namespace Sprout::Avatar
