/*
 * Shows how a class answered one level, a question block at a time. Both SetLevel overloads go
 * through the classroom's students, reach each one's own level by prefix with FindStudentLevel and
 * read its Answers. A multiple-choice level is tallied over the whole class before any block is
 * made; a quiz level makes a question's block first and fills it as answers are met. AddQuestion
 * makes the blocks from _questionTemplate, which must be set by then. Neither overload removes
 * earlier blocks, so each fresh result needs a fresh module object.
 */
#include "app/Plugins/TeacherArea/Responses/MultipleQuestionResponseModule.h"

#include <algorithm>
#include <set>
#include <vector>

#include "app/Plugins/Levels/Level.h"
#include "app/Plugins/Levels/LevelData.h"
#include "app/Plugins/Levels/MultipleChoicesLevel/Scripts/MultipleChoicesLevel.h"
#include "app/Plugins/Levels/MultipleChoicesLevel/Scripts/MultipleChoicesLevelData.h"
#include "app/Plugins/Levels/QuizLevel/Scripts/QuizLevel.h"
#include "app/Plugins/Levels/QuizLevel/Scripts/QuizLevelData.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Programmes/Scripts/Classroom.h"
#include "app/Plugins/Programmes/Scripts/Module.h"
#include "app/Plugins/Programmes/Scripts/ModuleData.h"
#include "app/Plugins/Programmes/Scripts/Programme.h"
#include "app/Plugins/Programmes/Scripts/ProgrammeData.h"
#include "app/Plugins/Programmes/Scripts/Student.h"
#include "app/Plugins/Programmes/Scripts/Theme.h"
#include "app/Plugins/Programmes/Scripts/ThemeData.h"
#include "app/Plugins/TeacherArea/Responses/ResponseQuestionModule.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Text.h"

namespace Sprout::TeacherArea::Responses {

namespace {

using Levels::MultipleChoicesLevelSpace::MultipleChoicesLevel;
using Levels::MultipleChoicesLevelSpace::MultipleChoicesLevelData;
using Levels::QuizLevelSpace::QuizLevel;
using Levels::QuizLevelSpace::QuizLevelData;

// The prefix comes first and the longer string second; swapping them turns the test round. Equal
// strings pass too.
bool Begins(const std::string& prefix, const std::string& searched) { return searched.starts_with(prefix); }

// The first item in list order whose data's prefix begins the searched one.
template <class TItem>
std::shared_ptr<TItem> FirstBeginning(const std::vector<std::shared_ptr<TItem>>& items, const std::string& searched)
{
    for (const std::shared_ptr<TItem>& item : items) {
        // Null items and items without data are passed over, so a gap in the list doesn't end the
        // search.
        if (item && item->Data && Begins(item->Data->Prefix(), searched))
            return item;
    }
    return nullptr;
}

} // namespace

Engine::Template MultipleQuestionResponseModule::Template()
{
    return {"MultipleQuestionResponseModule", [](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::Scene::BuildScope build(scene);
                Engine::SceneObject* object = WidgetTemplates::Column(scene, parent, "MultipleQuestionResponseModule");
                // The question template is kept in the component, since blocks are made from it
                // later, when SetLevel knows the questions.
                object->AddComponent<MultipleQuestionResponseModule>()->_questionTemplate = ResponseQuestionModule::Template();
                return object;
            }};
}

// Each step looks only inside the item the step before picked. For the prefix "A_B_C_D" a
// programme "A", its theme "A_B", that theme's module "A_B_C" and at last the level "A_B_C_D"
// would be taken in turn.
std::shared_ptr<Level> MultipleQuestionResponseModule::FindStudentLevel(const Student& student, const std::string& prefix)
{
    const std::shared_ptr<Programme> programme = FirstBeginning(student.Programmes, prefix);
    // A step that found nothing hands its null on to the next, so the one check on the module
    // covers all three.
    const std::shared_ptr<Theme> theme = programme ? FirstBeginning(programme->Themes, prefix) : nullptr;
    const std::shared_ptr<Module> module = theme ? FirstBeginning(theme->Modules, prefix) : nullptr;
    if (!module)
        return nullptr;
    for (const std::shared_ptr<Level>& level : module->Levels) {
        const std::shared_ptr<LevelData> data = level ? level->GetLevelData() : nullptr;
        if (data && Begins(data->Prefix(), prefix))
            return level;
    }
    return nullptr;
}

// The block becomes a child of this object. Null means that the template is unset or makes no
// block; that is logged here, so the callers need only stop.
ResponseQuestionModule* MultipleQuestionResponseModule::AddQuestion(const std::string& title)
{
    Engine::SceneObject* object = _questionTemplate ? GetScene().Instantiate(_questionTemplate, &Object()) : nullptr;
    auto* question = object ? object->GetComponent<ResponseQuestionModule>() : nullptr;
    if (!question) {
        Engine::Log::Error("MultipleQuestionResponseModule: the question template makes no question block");
        return nullptr;
    }
    object->Rect().SetLocalScale({1, 1});
    question->SetTitle(title);
    return question;
}

void MultipleQuestionResponseModule::SetLevel(const MultipleChoicesLevelData& data, const Sprout::Classroom& classroom)
{
    // The table is sized from the level's data, not from the answers, so a choice nobody took
    // still gets its row, with a count of 0.
    std::vector<std::vector<int>> counts;
    for (const auto& question : data.Questions)
        counts.emplace_back(question.Choices.size(), 0);
    for (const std::shared_ptr<Student>& student : classroom.Students) {
        // The cast gives null for a level of another kind as well as for none found. Such a
        // student adds to no count but stays part of the class total below.
        const auto level = student ? std::dynamic_pointer_cast<MultipleChoicesLevel>(FindStudentLevel(*student, data.Prefix())) : nullptr;
        if (!level)
            continue;
        // Both limits are needed: a student may have answered fewer questions than the level has,
        // and answers beyond the level's questions have no counters to go to.
        for (std::size_t q = 0; q < level->Answers.size() && q < counts.size(); ++q) {
            // A choice listed twice in one answer is still one student's choice, so that no
            // share passes the whole class.
            for (std::size_t choice : MultipleChoicesLevelData::ChosenRows(level->Answers[q], counts[q].size()))
                ++counts[q][choice];
        }
    }
    // The whole class is the base of each share, not just those who answered: 5 of 20 students
    // give "(5/20)" and a ratio of 0.25, even if only 10 answered.
    const int students = static_cast<int>(classroom.Students.size());
    for (std::size_t q = 0; q < counts.size(); ++q) {
        // A null block ends the whole level, so a broken template is logged once here and not
        // again for each question.
        ResponseQuestionModule* question = AddQuestion(Localization::GetString(data.QuestionTitleKey(q)));
        if (!question)
            return;
        for (std::size_t c = 0; c < counts[q].size(); ++c) {
            const int count = counts[q][c];
            const std::string countText = "(" + std::to_string(count) + "/" + std::to_string(students) + ")";
            // A class without students has no share to show: an empty bar, not zero by zero.
            const float ratio = students > 0 ? static_cast<float>(count) / static_cast<float>(students) : 0.0f;
            question->AddMCQRow(Localization::GetString(data.ChoiceKey(q, c)), countText, ratio);
        }
    }
}

void MultipleQuestionResponseModule::SetLevel(const QuizLevelData& data, const Sprout::Classroom& classroom)
{
    for (std::size_t q = 0; q < data.Questions.size(); ++q) {
        const std::string titleKey = data.QuestionTitleKey(q);
        // Drawn anew for each question, so that no column of answers reads as one child's.
        std::vector<std::shared_ptr<Student>> students = classroom.Students;
        // Only the local copy is shuffled; the classroom keeps its own order.
        std::shuffle(students.begin(), students.end(), Engine::Random::Generator());
        // An empty key isn't looked up: it gives an empty title, for which the block hides its
        // title label.
        ResponseQuestionModule* question = AddQuestion(titleKey.empty() ? std::string() : Localization::GetString(titleKey));
        if (!question)
            return;
        bool any = false;
        for (const std::shared_ptr<Student>& student : students) {
            const auto level = student ? std::dynamic_pointer_cast<QuizLevel>(FindStudentLevel(*student, data.Prefix())) : nullptr;
            // A student whose answers stop before this question is left out of it but can still
            // appear under earlier ones.
            if (!level || q >= level->Answers.size())
                continue;
            question->AddQuizRow(level->Answers[q]);
            any = true;
        }
        // The notice stands in only when no student has an entry for the question. An entry with
        // empty text counts as an answer and gets a row of its own.
        if (!any)
            question->AddQuizRow(Localization::GetString("no_answer"));
    }
}

} // namespace Sprout::TeacherArea::Responses
