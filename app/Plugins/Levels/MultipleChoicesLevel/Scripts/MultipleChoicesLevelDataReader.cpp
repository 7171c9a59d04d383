/*
 * Turns a level's content fields into a MultipleChoicesLevelData, going through the questions and,
 * within each, its rows. Flags left out of the content count as false and a missing teacher score
 * as 0. Only the authored part is filled; keys, texts and video paths are left for the level to
 * set when it loads.
 */
#include "app/Plugins/Levels/MultipleChoicesLevel/Scripts/MultipleChoicesLevelDataReader.h"

#include "app/Plugins/Levels/MultipleChoicesLevel/Scripts/MultipleChoicesLevelData.h"
#include "app/Scripts/ContentFields.h"

namespace Sprout::Levels::MultipleChoicesLevelSpace {

std::shared_ptr<Sprout::LevelData> MultipleChoicesLevelDataReader::Read(Sprout::ContentFields& fields)
{
    auto data = std::make_shared<MultipleChoicesLevelData>();
    data->ShowCorrection = fields.OptionalBool("ShowCorrection", false);
    data->AreAllChoicesCorrect = fields.OptionalBool("AreAllChoicesCorrect", false);
    data->ShowConditionalFeedback = fields.OptionalBool("ShowConditionalFeedback", false);
    for (Sprout::ContentFields& question : fields.List("Questions", true)) {
        // The reference is good only for this pass, because adding the next question may move the
        // whole vector. The rows go into the question's own vector, so adding them does not
        // disturb it.
        QuestionData& added = data->Questions.emplace_back();
        // The number is cast without a range check here; when absent, the question keeps its own
        // picture type, Custom.
        added.ImageType = static_cast<Sprout::BaseSpriteType>(question.OptionalInt("ImageType", static_cast<int>(Sprout::BaseSpriteType::Custom)));
        added.Sprite = question.OptionalPicture("Sprite");
        added.HasVideo = question.OptionalBool("HasVideo", false);
        added.VideoName = question.OptionalString("VideoName");
        added.OnlyOneAnswer = question.OptionalBool("OnlyOneAnswer", false);
        added.HasCustomExplanation = question.OptionalBool("HasCustomExplanation", false);
        added.HidePopupFeedback = question.OptionalBool("HidePopupFeedback", false);
        added.HasTeacherScore = question.OptionalBool("HasTeacherScore", false);
        for (Sprout::ContentFields& choice : question.List("Choices", true)) {
            ChoiceData& row = added.Choices.emplace_back();
            row.IsCorrect = choice.OptionalBool("IsCorrect", false);
            row.TeacherScore = choice.OptionalInt("TeacherScore", 0);
        }
        // A question without a row could never be submitted.
        if (added.Choices.empty())
            question.Refuse("Choices", "needs at least one choice");
    }
    // A level without a question could never be finished.
    if (data->Questions.empty())
        fields.Refuse("Questions", "needs at least one question");
    return data;
}

} // namespace Sprout::Levels::MultipleChoicesLevelSpace
