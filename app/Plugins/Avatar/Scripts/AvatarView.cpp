/*
 * Builds the stack of picture layers for an avatar and keeps it in step with one choices object.
 * Build creates the layers once and stores them in the view's fields; SetAvatar then binds the
 * choices, subscribes to their change event and paints. Every change event leads to
 * OnAvatarChanged, which repaints all layers rather than working out what changed. Body, nose and
 * eyes get a fixed picture in Build and are only tinted afterwards, while the other layers stay
 * disabled until a repaint gives them a picture.
 */
#include "app/Plugins/Avatar/Scripts/AvatarView.h"

#include "app/Plugins/Avatar/Scripts/AvatarChoices.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Image.h"

namespace Sprout::Avatar {

namespace {

// A picture of the avatar covering the whole square; the drawing never takes touches.
Engine::Image* Layer(Engine::Scene& scene, Engine::SceneObject* parent, const char* name, const char* picture = nullptr)
{
    Engine::SceneObject* object = scene.CreateObject(name, parent);
    object->Rect().Stretch();
    auto* image = object->AddComponent<Engine::Image>();
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    // Nothing is drawn until there is a picture: without one an image is a plain square.
    image->SetSprite(picture ? Engine::Sprite::Load(picture) : nullptr);
    // Reads the sprite back instead of testing the path, so a picture that failed to load also
    // leaves the layer disabled.
    image->SetEnabled(image->GetSprite() != nullptr);
    return image;
}

// Shows the picture on the layer, or hides the layer when the picture is null, because an enabled
// image without a sprite would show as a plain square. A layer that the template left unset is
// skipped.
void Paint(Engine::Image* image, const std::shared_ptr<Engine::Sprite>& picture)
{
    if (!image)
        return;
    image->SetEnabled(picture != nullptr);
    image->SetSprite(picture);
}

// Changes the colour only, never whether the layer is shown, so it can be called before or after
// Paint.
void Tint(Engine::Image* image, Engine::Color32 color)
{
    if (image)
        image->SetColor(color.ToColor());
}

} // namespace

AvatarView* AvatarView::Build(Engine::Scene& scene, Engine::SceneObject* parent)
{
    Engine::Scene::BuildScope build(scene);
    Engine::SceneObject* object = scene.CreateObject("AvatarView", parent);
    object->Rect().Stretch();
    auto* view = object->AddComponent<AvatarView>();
    // The layers are created from back to front, so the order of these calls matters: a new layer
    // belongs at its depth, not at the end.
    view->_capeBackImage = Layer(scene, object, "CapeBack");
    view->_bodyImage = Layer(scene, object, "Body", "Pictures/Avatar/Body.svg");
    view->_tShirtImage = Layer(scene, object, "TShirt");
    view->_tShirtDesignImage = Layer(scene, object, "TShirtDesign");
    view->_necklaceImage = Layer(scene, object, "Necklace");
    view->_capeFrontImage = Layer(scene, object, "CapeFront");
    view->_noseImage = Layer(scene, object, "Nose", "Pictures/Avatar/Nose.svg");
    view->_mouthImage = Layer(scene, object, "Mouth");
    view->_eyesImage = Layer(scene, object, "Eyes", "Pictures/Avatar/Eyes.svg");
    view->_faceDetailsImage = Layer(scene, object, "FaceDetails");
    view->_hairImage = Layer(scene, object, "Hair");
    view->_eyebrowsImage = Layer(scene, object, "Eyebrows");
    view->_barretesImage = Layer(scene, object, "Barretes");
    view->_headAccessoryImage = Layer(scene, object, "HeadAccessory");
    view->_glassesImage = Layer(scene, object, "Glasses");
    return view;
}

void AvatarView::SetAvatar(std::shared_ptr<AvatarChoices> avatarChoices)
{
    // The old subscription ends before the pointer changes, so the earlier choices can no longer
    // trigger a repaint here. Passing null only unbinds: the pictures painted last stay as they
    // are.
    _repaint.Reset();
    _childAvatar = std::move(avatarChoices);
    if (!_childAvatar)
        return;
    _repaint = _childAvatar->OnAvatarChanged.Subscribe([this] { OnAvatarChanged(); });
    OnAvatarChanged();
}

// The subscribed callback holds a plain pointer to this view, and the choices may outlive the view
// through other owners, so the subscription must end here.
void AvatarView::OnDestroy() { _repaint.Reset(); }

// Needs bound choices, since the pointer is dereferenced unchecked. SetAvatar ensures this by
// returning on null before it subscribes or paints.
void AvatarView::OnAvatarChanged()
{
    const AvatarChoices& choices = *_childAvatar;
    Tint(_bodyImage, choices.GetSkinColor());
    Paint(_hairImage, choices.GetHair());
    Tint(_hairImage, choices.GetHairColor());
    Paint(_mouthImage, choices.GetMouth());
    Tint(_mouthImage, choices.GetMouthColor());
    // The nose has no colour of its own and follows the mouth's.
    Tint(_noseImage, choices.GetMouthColor());
    Paint(_eyebrowsImage, choices.GetEyebrows());
    Tint(_eyebrowsImage, choices.GetEyebrowsColor());
    Paint(_faceDetailsImage, choices.GetFaceDetails());
    Tint(_eyesImage, choices.GetEyesColor());
    Paint(_tShirtImage, choices.GetTShirt());
    Tint(_tShirtImage, choices.GetTShirtColor());
    Paint(_tShirtDesignImage, choices.GetTShirtDesign());
    // Both cape layers take the same picture and tint, so a change to one pair of calls belongs in
    // the other too.
    Paint(_capeBackImage, choices.GetCape());
    Tint(_capeBackImage, choices.GetCapeColor());
    Paint(_capeFrontImage, choices.GetCape());
    Tint(_capeFrontImage, choices.GetCapeColor());
    Paint(_necklaceImage, choices.GetNecklace());
    Paint(_headAccessoryImage, choices.GetHeadAccessory());
    Tint(_headAccessoryImage, choices.GetHeadAccessoryColor());
    Paint(_barretesImage, choices.GetBarretes());
    Paint(_glassesImage, choices.GetGlasses());
    Tint(_glassesImage, choices.GetGlassesColor());
}

} // namespace Sprout::Avatar
