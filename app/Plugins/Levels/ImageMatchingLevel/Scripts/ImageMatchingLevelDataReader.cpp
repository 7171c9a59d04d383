/*
 * Turns the fields of one catalogue entry into the data of a picture puzzle, question by question.
 * Bad content does not stop the reading: each problem is noted as a refusal on the fields it
 * belongs to, and the data is returned all the same, so the caller has to look at the refusals
 * before using it.
 */
#include "app/Plugins/Levels/ImageMatchingLevel/Scripts/ImageMatchingLevelDataReader.h"

#include <string>

#include "app/Plugins/Levels/ImageMatchingLevel/Scripts/ImageMatchingLevelData.h"
#include "app/Scripts/ContentFields.h"

namespace Sprout::Levels::ImageMatchingLevelSpace {

std::shared_ptr<Sprout::LevelData> ImageMatchingLevelDataReader::Read(Sprout::ContentFields& fields)
{
    auto data = std::make_shared<ImageMatchingLevelData>();
    for (Sprout::ContentFields& question : fields.List("_questionList", true)) {
        ImageMatchingLevelData::QuestionInfo& read = data->_questionList.emplace_back();
        read._imageList = question.OptionalAssetReferences("_imageList");
        if (read._imageList.empty())
            question.Refuse("_imageList", "needs at least one picture");
        std::optional<Sprout::ContentFields> grid = question.OptionalObject("_imageGrid");
        if (!grid) {
            question.Refuse("_imageGrid", "needs the columns and rows of the cut");
            // Without a grid there are no numbers to check; the question keeps the default 2 x 2
            // and reading goes on with the next one.
            continue;
        }
        read._imageGrid = {grid->RequiredInt("x"), grid->RequiredInt("y")};
        const int columns = read._imageGrid.x;
        const int rows = read._imageGrid.y;
        // 0 x 3 is refused here and 1 x 1 just below, while 1 x 2 passes with two parts.
        if (columns < 1 || rows < 1)
            question.Refuse("_imageGrid", "a picture cannot be cut into " + std::to_string(columns) + " x " + std::to_string(rows) + " parts");
        // A picture left whole is solved before the child touches it, and could never be validated.
        else if (columns * rows < 2)
            question.Refuse("_imageGrid", "a picture cut into one part has nothing to put back");
    }
    // Speaks up only when nothing else was refused, so that one mistake is not reported twice.
    if (data->_questionList.empty() && !fields.HasRefusals())
        fields.Refuse("_questionList", "needs at least one question");
    return data;
}

} // namespace Sprout::Levels::ImageMatchingLevelSpace
