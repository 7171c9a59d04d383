#include "app/Plugins/Levels/QuestionnaireLevel/Scripts/QuestionnaireLevelDataReader.h"

#include "app/Plugins/Levels/QuestionnaireLevel/Scripts/QuestionnaireLevelData.h"
#include "app/Scripts/ContentFields.h"

namespace Sprout::Levels::QuestionnaireLevelSpace {

std::shared_ptr<Sprout::LevelData> QuestionnaireLevelDataReader::Read(Sprout::ContentFields& fields)
{
    auto data = std::make_shared<QuestionnaireLevelData>();
    for (Sprout::ContentFields& question : fields.List("Questions", false)) {
        QuestionData& added = data->Questions.emplace_back();
        added.OptionCount = question.RequiredInt("OptionCount");
        // A question without an option could never be answered, and the page never left.
        if (added.OptionCount < 1)
            question.Refuse("OptionCount", "needs at least one option");
    }
    return data;
}

} // namespace Sprout::Levels::QuestionnaireLevelSpace
