#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Scripts/View.h"
#include "engine/Core/Event.h"
#include "engine/Core/Template.h"
#include "engine/Core/Vector2.h"
#include "engine/Tween/Tweens.h"

namespace Sprout {
class EventChannels;
class SproutButton;
} // namespace Sprout

namespace Sprout::Levels::ClickImageLevelSpace {

class ClickableImage;
class ClickImageLevelData;

// The click-on-the-picture screen, which holds the game: the picture on show, its remaining
// targets, the help button that shows after a while and the next picture or the end.
class ClickImageLevelView : public Sprout::View {
public:
    // Seconds a picture's last marker stays on show before the next picture.
    static constexpr float NextPictureDelay = 0.8f;

    // Set by the template:
    ClickableImage* _clickableImage = nullptr;
    Sprout::SproutButton* _continueButton = nullptr;
    // The picture a load starts with.
    int _currentQuestionIndex = 0;

    static Engine::Template Template(Sprout::EventChannels* channels);

    // Raised with the level's points once the end popup is passed.
    Engine::Event<int> OnCompleted;
    // Raised with the title key of each picture as it starts.
    Engine::Event<const std::string&> OnTitleRequested;

    void SetData(std::shared_ptr<ClickImageLevelData> data);
    void StartQuestion();
    void CreateGame(int gameIndex);
    void CreateGameScreen();
    void ActivateHelpButton();
    // Points the child at a target still to find.
    void Help();
    void OnImageClicked(Engine::Vector2 clickPoint);
    bool TestClickPos(Engine::Vector2 clickPoint, int indexInList);

    int CurrentGameIndex() const { return _currentGameIndex; }
    const std::vector<int>& ExpectedClickList() const { return _expectedClickList; }
    float TestRadius() const { return _testRadius; }

    void AddListeners() override;

private:
    int Points() const;

    std::shared_ptr<ClickImageLevelData> _data;
    int _currentGameIndex = 0;
    std::vector<int> _expectedClickList;
    float _testRadius = 0;
    // Each picture counts its own loads; what arrives for an earlier one is dropped.
    int _pictureLoads = 0;
    Engine::TweenPtr _helpCall;
};

} // namespace Sprout::Levels::ClickImageLevelSpace
