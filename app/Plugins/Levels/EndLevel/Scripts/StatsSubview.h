#pragma once

#include "app/Scripts/Subview.h"
#include "engine/Core/Event.h"

namespace Engine {
class Image;
class Label;
}

namespace Sprout {
class SproutButton;
}

namespace Sprout::Levels::EndLevelSpace {

class StatWrapper;

// The End screen's second page: the grown tree, the theme's progress and three statistics.
class StatsSubview : public Sprout::Subview {
public:
    // Set by the template:
    Engine::Label* _title = nullptr;
    Engine::Image* _treeImage = nullptr;
    Engine::Image* _progressionFiller = nullptr;
    StatWrapper* _programmeStat = nullptr;
    StatWrapper* _themeStat = nullptr;
    StatWrapper* _pointsStat = nullptr;
    Sprout::SproutButton* _continueButton = nullptr;

    Engine::Event<> OnContinueSelected;

    void SetDefaultTexts() override;
    void AddListeners() override;
};

} // namespace Sprout::Levels::EndLevelSpace
