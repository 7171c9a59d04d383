#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/Scripts/View.h"
#include "engine/Core/Event.h"
#include "engine/Core/Template.h"

namespace Engine {
class Image;
class LayoutElement;
class SceneObject;
class Sprite;
} // namespace Engine

namespace Sprout {
class EventChannels;
class SproutButton;
} // namespace Sprout

namespace Sprout::Levels::QuizLevelSpace {

class QuestionWrapper;

// What the quiz draws: the picture, the page's question rows and the continue button.
class QuizLevelView : public Sprout::View {
public:
    // A page holds at most this many questions.
    static constexpr int RowsPerPage = 2;

    // Set by the template:
    Engine::SceneObject* _imageParent = nullptr;
    Engine::Image* _image = nullptr;
    Engine::LayoutElement* _imageParentLayout = nullptr;
    std::vector<QuestionWrapper*> _rows;
    Sprout::SproutButton* _continueButton = nullptr;
    float _defaultSize = 0;

    Engine::Event<> OnContinueSelected;

    static Engine::Template Template(Sprout::EventChannels* channels);

    // One row per pair of title and placeholder (an empty title hides the row's title), the fields
    // emptied.
    void SetQuestions(const std::vector<std::pair<std::string, std::string>>& questions);
    // The text of every row on show, in row order.
    std::vector<std::string> GetAnswers() const;
    void SetImage(std::shared_ptr<Engine::Sprite> picture);
    void SetImageScale(float scale);
    void SetDefaultTexts() override;

protected:
    void Awake() override;
};

} // namespace Sprout::Levels::QuizLevelSpace
