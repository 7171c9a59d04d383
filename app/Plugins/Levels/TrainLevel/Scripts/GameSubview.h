#pragma once

#include <functional>
#include <memory>

#include "app/Scripts/Subview.h"
#include "engine/Core/Event.h"
#include "engine/Core/Template.h"

namespace Engine {
class Scene;
class SceneObject;
class Sprite;
} // namespace Engine

namespace Sprout {
class SproutButton;
}

namespace Sprout::Levels::TrainLevelSpace {

class MovingItem;
class TrainGame;

// The track game: the track as large as the screen holds it, and the continue button that comes late.
class GameSubview : public Sprout::Subview {
public:
    // Set by the template:
    Engine::SceneObject* _body = nullptr;
    Engine::Template _movingItemTemplate;
    std::shared_ptr<Engine::Sprite> _validSprite;
    std::shared_ptr<Engine::Sprite> _invalidSprite;
    Sprout::SproutButton* _btnContinue = nullptr;

    // Raised by the continue button.
    Engine::Event<> OnContinueSelected;

    static GameSubview* Build(Engine::Scene& scene, Engine::SceneObject& root);
    static Engine::Template MovingItemTemplate();

    void SetDefaultTexts() override;
    void AddListeners() override;

    // A new instance of the track in the body.
    TrainGame* InstantiateGame(const Engine::Template& game);
    void DestroyTrainGame(TrainGame* game);
    void ToogleContinueButton(bool isActive);
    // A new travelling picture from the template, on the track.
    MovingItem* InstantiateItem();

    const std::shared_ptr<Engine::Sprite>& ValidSprite() const { return _validSprite; }
    const std::shared_ptr<Engine::Sprite>& InvalidSprite() const { return _invalidSprite; }
    TrainGame* Game() const { return _trainGame; }

private:
    TrainGame* _trainGame = nullptr;
};

} // namespace Sprout::Levels::TrainLevelSpace
