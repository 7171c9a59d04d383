#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Scripts/Subview.h"
#include "engine/Core/Event.h"
#include "engine/Core/Routine.h"
#include "engine/Tween/Tween.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Scene;
class SceneObject;
class Sprite;
} // namespace Engine

namespace Sprout::Levels::SwipeLevelSpace {

class Card;

// The game: the card on show, the yes and no buttons, and under the card either the hand that
// shows how to swipe or the planet that grows a stage with each card answered right.
class GameSubview : public Sprout::Subview {
public:
    // Each step of a watering: the can comes, the planet changes, the can goes.
    static constexpr float WateringStep = 0.25f;

    // Set by the template:
    Card* _card = nullptr;
    Engine::Button* _yesButton = nullptr;
    Engine::Button* _noButton = nullptr;
    Engine::SceneObject* _yesNoHand = nullptr;
    Engine::SceneObject* _waterPlanet = nullptr;
    Engine::CanvasGroup* _wateringCanCG = nullptr;
    Engine::CanvasGroup* _planetCG = nullptr;
    Engine::Image* _planetImage = nullptr;
    // Stage 0 first.
    std::vector<std::shared_ptr<Engine::Sprite>> _planetSprites;

    Engine::Event<> OnYesSelected;
    Engine::Event<> OnNoSelected;
    Engine::Event<> OnPreviousSelected;
    Engine::Event<> OnInfoSelected;

    // Builds the subview, wired, under the screen's root.
    static GameSubview* Build(Engine::Scene& scene, Engine::SceneObject& root);

    void AddListeners() override;

    void SetImage(std::shared_ptr<Engine::Sprite> picture);
    void SetText(const std::string& text);
    // The planet on and the hand off, or the reverse.
    void ActivateWaterGame(bool value);
    // One more card answered right: the planet grows a stage (never past its last).
    void WaterThePlanet();
    // One card answered right less: the planet shows the stage of those left, at once.
    void UnwaterThePlanet();
    void ResetWaterPlanet();
    // The stage on show, from 0.
    int PlanetStage() const { return _imageIndex; }

private:
    void SetPlanetPicture();
    void StopWatering();
    Engine::Routine Watering();
    // A tap while the swiped card is hidden would answer the card coming under it unseen.
    bool RefusesAnswer() const;

    int _imageIndex = 0;
    // The cards answered right so far; the stage follows it up to the last one.
    int _wateredCount = 0;
    bool _isWaterGame = false;
    Engine::RoutineId _watering = 0;
    std::vector<Engine::TweenPtr> _fades;
};

} // namespace Sprout::Levels::SwipeLevelSpace
