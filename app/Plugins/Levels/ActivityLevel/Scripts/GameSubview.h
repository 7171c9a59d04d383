#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Scripts/Subview.h"
#include "engine/Core/Event.h"
#include "engine/Core/Template.h"

namespace Engine {
class AspectRatioFitter;
class GridLayoutGroup;
class Image;
class Label;
class LayoutElement;
class Scene;
class SceneObject;
class Sprite;
} // namespace Engine

namespace Sprout {
class SproutButton;
}

namespace Sprout::Levels::ActivityLevelSpace {

class Answer;

// The activity on show (its picture, which gives way on a short screen, and its text), under it
// a strip of every answer left, two rows of small cells or one row of large ones for long
// answers, which the child swipes through, and the validate button.
class GameSubview : public Sprout::Subview {
public:
    // The activity area's height: beside a text, without one, and above long answers.
    static constexpr float AreaHeight = 650;
    static constexpr float AreaHeightWithoutText = 750;
    static constexpr float AreaHeightAboveLongAnswers = 420;
    // An answer of this many lines or more makes the cells large.
    static constexpr int LongAnswerLines = 6;
    static constexpr float MeasureDelay = 0.1f;
    static constexpr float HintTime = 2;
    static constexpr float HintDistance = 400;

    // Set by the template:
    Engine::Image* _activityImage = nullptr;
    Engine::AspectRatioFitter* _activityAspectRatioFitter = nullptr;
    Engine::LayoutElement* _activityParentLayoutElement = nullptr;
    Engine::Label* _activityText = nullptr;
    Engine::LayoutElement* _activityTextLayoutElement = nullptr;
    Engine::SceneObject* _answersContainer = nullptr;
    Engine::GridLayoutGroup* _answersGrid = nullptr;
    Engine::LayoutElement* _answersLayoutElement = nullptr;
    Engine::Template _answerPrefab;
    Sprout::SproutButton* _validateButton = nullptr;
    Engine::SceneObject* _swipeIcon = nullptr;

    // Raised by the validate button.
    Engine::Event<> OnValidated;

    // Builds the subview, wired, under the screen's root.
    static GameSubview* Build(Engine::Scene& scene, Engine::SceneObject& root);
    static Engine::Template AnswerPrefab();

    void SetDefaultTexts() override;
    void AddListeners() override;
    // The activity's picture (its area hidden without one) and its text (hidden when empty).
    void ShowActivity(std::shared_ptr<Engine::Sprite> picture, const std::string& text);
    void ClearAnswers();
    // A new answer from the template, last in the strip.
    Answer* InstantiateAnswer();
    // The hand that shows the strip can be swiped.
    void PlaySwipeHint();
    // Once the answers are laid out, their line count chooses the cells.
    void MeasureLater();

    int MaxAnswerLineCount() const { return _maxAnswerLineCount; }

private:
    std::vector<Answer*> ShownAnswers() const;
    std::size_t AnswerCount() const;
    void Measure();
    // The cells and the activity area's height for the line count measured.
    void LayoutGrid();

    int _maxAnswerLineCount = 2;
    bool _hasText = true;
};

} // namespace Sprout::Levels::ActivityLevelSpace
