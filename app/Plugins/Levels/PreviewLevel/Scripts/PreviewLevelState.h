#pragma once

#include <memory>
#include <string>

#include "app/Plugins/Levels/LevelState.h"
#include "app/Plugins/Levels/PreviewLevel/Scripts/PreviewLevelView.h"

namespace Engine {
class Sprite;
}

namespace Sprout::Levels::PreviewLevelSpace {

// The information page: picture, description, white panel and a continue button.
class PreviewLevelState : public Sprout::LevelState {
public:
    // Set by the template:
    PreviewLevelView* _view = nullptr;

    // How the child answered the last multiple-choice level of the run: above 0 the pages that
    // follow show their positive texts, below 0 their negative ones, 0 the plain ones. Not stored.
    static inline int ConditionalFeedbackValue = 0;

    Sprout::View* View() const override { return _view; }
    // Continue finishes the page with 0 points.
    void Initiliaze() override;
    // The scroll view is measured again for the page's new contents.
    void ViewDidAppear() override;

    // No picture hides the picture's place.
    void SetPicture(std::shared_ptr<Engine::Sprite> picture);
    // An empty text hides the description.
    void SetDescription(const std::string& text);
    // Hidden when all three are empty; otherwise each part shows when it has something.
    void SetWhitePanel(const std::string& title, const std::string& description, std::shared_ptr<Engine::Sprite> picture);
};

} // namespace Sprout::Levels::PreviewLevelSpace
