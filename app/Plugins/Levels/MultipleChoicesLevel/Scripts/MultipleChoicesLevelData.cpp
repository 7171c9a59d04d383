/*
 * Creates the playable level from its data, builds the text keys of questions and rows, and parses
 * stored answers back into row indexes. Indexes count from 0 in the code and in stored answers,
 * but from 1 in the keys.
 */
#include "app/Plugins/Levels/MultipleChoicesLevel/Scripts/MultipleChoicesLevelData.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "app/Plugins/Levels/MultipleChoicesLevel/Scripts/MultipleChoicesLevel.h"

namespace Sprout::Levels::MultipleChoicesLevelSpace {

std::shared_ptr<Sprout::Level> MultipleChoicesLevelData::GetLevel()
{
    auto level = std::make_shared<MultipleChoicesLevel>();
    // The level shares this object instead of copying it, so this data must itself be owned by a
    // shared_ptr.
    level->Data = std::static_pointer_cast<MultipleChoicesLevelData>(shared_from_this());
    return level;
}

namespace {
// "_question" + the number, for a level of several questions.
std::string QuestionPart(std::size_t count, std::size_t question)
{
    return count > 1 ? "_question" + std::to_string(question + 1) : std::string();
}
} // namespace

std::string MultipleChoicesLevelData::QuestionTitleKey(std::size_t question) const
{
    return Prefix() + QuestionPart(Questions.size(), question) + "_title";
}

std::string MultipleChoicesLevelData::ChoiceKey(std::size_t question, std::size_t choice) const
{
    return Prefix() + QuestionPart(Questions.size(), question) + "_choice" + std::to_string(choice + 1);
}

std::set<std::size_t> MultipleChoicesLevelData::ChosenRows(const std::string& stored, std::size_t rows)
{
    // With 3 rows, " 2,0,2,x,+1,9" gives {0, 1, 2}: the second 2 is a duplicate, "x" is no number
    // and 9 is out of range.
    std::set<std::size_t> chosen;
    std::size_t start = 0;
    while (start <= stored.size()) {
        const std::size_t end = std::min(stored.find(',', start), stored.size());
        const char* first = stored.data() + start;
        const char* last = stored.data() + end;
        while (first < last && (*first == ' ' || *first == '\t'))
            ++first;
        while (last > first && (last[-1] == ' ' || last[-1] == '\t'))
            --last;
        // from_chars accepts a minus sign but not a plus, so the plus is skipped by hand.
        if (first < last && *first == '+')
            ++first;
        std::int32_t index = 0;
        const auto parsed = std::from_chars(first, last, index);
        // Reaching last rejects "1a", the error code rejects overflow, and the sign is tested
        // before the cast, which would turn a negative into a huge index.
        if (first < last && parsed.ec == std::errc() && parsed.ptr == last && index >= 0 && static_cast<std::size_t>(index) < rows)
            chosen.insert(static_cast<std::size_t>(index));
        start = end + 1;
    }
    return chosen;
}

} // namespace Sprout::Levels::MultipleChoicesLevelSpace
