/*
 * Builds the template of the questionnaire screen and lists its page among the view's subviews.
 */
#include "app/Plugins/Levels/QuestionnaireLevel/Scripts/QuestionnaireLevelView.h"

#include "app/Plugins/Levels/QuestionnaireLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/QuestionnaireLevel/Scripts/QuestionnaireLevelState.h"
#include "app/Scripts/ScreenTemplate.h"

namespace Sprout::Levels::QuestionnaireLevelSpace {

Engine::Template QuestionnaireLevelView::Template(Sprout::EventChannels* channels)
{
    // The callback keeps the new page in the view, where QuestionnaireLevelState finds it for its
    // controller.
    return ScreenTemplate::MakeWith<QuestionnaireLevelState, QuestionnaireLevelView>(
        "QuestionnaireLevelState", false, channels,
        [](Engine::Scene& scene, Engine::SceneObject& root, QuestionnaireLevelView& view) { view._gameSubview = GameSubview::Build(scene, root); });
}

void QuestionnaireLevelView::AddSubviews()
{
    // The base runs first, so the page is appended after whatever it adds.
    View::AddSubviews();
    Subviews.push_back(_gameSubview);
}

} // namespace Sprout::Levels::QuestionnaireLevelSpace
