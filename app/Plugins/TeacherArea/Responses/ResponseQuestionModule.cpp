/*
 * Puts one question on a panel, with a title and rows of answers below it. The template makes the
 * panel and its title label and stores a template for each kind of row. The two Add methods share
 * MakeRow, which makes a row as a child of the panel; they then fill it and return it, or return
 * null if none could be made.
 */
#include "app/Plugins/TeacherArea/Responses/ResponseQuestionModule.h"

#include "app/Plugins/TeacherArea/Responses/MCQResponseRow.h"
#include "app/Plugins/TeacherArea/Responses/QuizResponseRow.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Label.h"

namespace Sprout::TeacherArea::Responses {

namespace {
// TRow must be the component that the template puts on its root object, since it is looked up
// there. An unset template and one without that component end in the same logged error and null.
template <class TRow>
TRow* MakeRow(Engine::Scene& scene, const Engine::Template& rowTemplate, Engine::SceneObject& parent)
{
    Engine::SceneObject* object = rowTemplate ? scene.Instantiate(rowTemplate, &parent) : nullptr;
    TRow* row = object ? object->GetComponent<TRow>() : nullptr;
    if (!row) {
        Engine::Log::Error("ResponseQuestionModule: the row template makes no row");
        return nullptr;
    }
    object->Rect().SetLocalScale({1, 1});
    return row;
}
} // namespace

Engine::Template ResponseQuestionModule::Template()
{
    return {"ResponseQuestionModule", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::Scene::BuildScope build(scene);
                Engine::SceneObject* object = WidgetTemplates::Panel(scene, parent, "ResponseQuestionModule");
                auto* question = object->AddComponent<ResponseQuestionModule>();
                // The title is created along with the panel, so it comes before the rows, which
                // are added later.
                question->txtTitle = WidgetTemplates::AddText(*scene.CreateObject("Title", object), {.bold = true});
                question->_mcqRowTemplate = MCQResponseRow::Template();
                question->_quizRowTemplate = QuizResponseRow::Template();
                return object;
            }};
}

// Can be called again: a later title that isn't empty brings a hidden label back.
void ResponseQuestionModule::SetTitle(const std::string& text)
{
    if (!txtTitle)
        return;
    txtTitle->SetText(text);
    // A question without a title takes no room above its answers.
    txtTitle->Object().SetActive(!text.empty());
}

// The count arrives as finished text, such as "(5/20)", and the ratio as its share, here 0.25;
// nothing checks here that they agree.
MCQResponseRow* ResponseQuestionModule::AddMCQRow(const std::string& option, const std::string& count, float ratio)
{
    MCQResponseRow* row = MakeRow<MCQResponseRow>(GetScene(), _mcqRowTemplate, Object());
    if (row)
        row->SetRow(option, count, ratio);
    return row;
}

QuizResponseRow* ResponseQuestionModule::AddQuizRow(const std::string& text)
{
    QuizResponseRow* row = MakeRow<QuizResponseRow>(GetScene(), _quizRowTemplate, Object());
    if (row)
        row->SetRow(text);
    return row;
}

} // namespace Sprout::TeacherArea::Responses
