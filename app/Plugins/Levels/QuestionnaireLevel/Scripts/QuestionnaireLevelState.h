#pragma once

#include "app/Plugins/Levels/LevelState.h"
#include "app/Plugins/Levels/QuestionnaireLevel/Scripts/QuestionnaireLevelView.h"

namespace Sprout::Levels::QuestionnaireLevelSpace {

class QuestionnaireLevelState : public Sprout::LevelState {
public:
    // Set by the template:
    QuestionnaireLevelView* _view = nullptr;

    Sprout::View* View() const override { return _view; }
};

} // namespace Sprout::Levels::QuestionnaireLevelSpace
