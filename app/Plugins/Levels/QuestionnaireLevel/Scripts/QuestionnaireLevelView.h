#pragma once

#include "app/Scripts/View.h"
#include "engine/Core/Template.h"

namespace Sprout {
class EventChannels;
}

namespace Sprout::Levels::QuestionnaireLevelSpace {

class GameSubview;

// What the questionnaire screen draws: the navigation bar and the page of questions.
class QuestionnaireLevelView : public Sprout::View {
public:
    // Set by the template:
    GameSubview* _gameSubview = nullptr;

    static Engine::Template Template(Sprout::EventChannels* channels);

    void AddSubviews() override;
};

} // namespace Sprout::Levels::QuestionnaireLevelSpace
