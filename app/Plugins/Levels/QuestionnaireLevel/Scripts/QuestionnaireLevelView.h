#pragma once

#include "app/Scripts/View.h"

namespace Sprout::Levels::QuestionnaireLevelSpace {

// What the QuestionnaireLevel screen draws.
class QuestionnaireLevelView : public Sprout::View {};

} // namespace Sprout::Levels::QuestionnaireLevelSpace
