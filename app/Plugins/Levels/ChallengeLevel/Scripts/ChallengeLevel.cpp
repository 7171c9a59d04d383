/*
 * Runs the challenge level and keeps the child's own challenges and choice in the module document.
 * UpdateCloudData brings the stored values into Data, Load shows the screen on that same Data, and
 * finishing the screen saves before moving on. Data must be set before the field names are asked
 * for.
 */
#include "app/Plugins/Levels/ChallengeLevel/Scripts/ChallengeLevel.h"

#include "app/Plugins/Database/Scripts/DatabaseConverter.h"
#include "app/Plugins/Levels/ChallengeLevel/Scripts/ChallengeLevelData.h"
#include "app/Plugins/Levels/ChallengeLevel/Scripts/ChallengeLevelState.h"
#include "cloud/Database/Value.h"

namespace Sprout::Levels::ChallengeLevelSpace {

std::shared_ptr<Sprout::LevelData> ChallengeLevel::GetLevelData() const { return Data; }

// The level number in the name keeps several levels apart within one document.
std::string ChallengeLevel::CustomField() const { return "level" + Data->NumberFormatted() + "_custom"; }
std::string ChallengeLevel::SelectedField() const { return "level" + Data->NumberFormatted() + "_selected"; }
std::string ChallengeLevel::SelectedCardField() const { return "level" + Data->NumberFormatted() + "_selected_card"; }

void ChallengeLevel::Load(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation animation)
{
    if (Engine::Guard::Refuses(!Data, "The challenge level has no data"))
        return;
    Sprout::StateEventChannel* channel = &stateEventChannel;
    ShowState<ChallengeLevelState>(
        stateEventChannel, animation, [this](ChallengeLevelState& state) { state.Setup(Data); },
        [this, channel](int points) {
            // Saved first, so the choice is written before the next level takes over. The channel
            // is captured as a pointer and must outlive the screen.
            SaveToDatabase();
            SetNextLevel(*channel, points);
        });
}

void ChallengeLevel::UpdateCloudData(const Sprout::DatabaseConverter& converter)
{
    Level::UpdateCloudData(converter);
    if (!Data)
        return;
    // Read before the selection is checked, because the count of cards below includes these
    // challenges.
    Data->CustomChallangeList = converter.GetList<std::string>(CustomField());
    const int stored = converter.GetInt(SelectedField(), -1);
    const std::string identity = converter.GetString(SelectedCardField(), "");
    const int cards = static_cast<int>(Data->CustomChallangeList.size() + Data->Cards().size());
    // The identity follows the card when the level's cards have changed since; a position alone
    // (written before identities were) is kept only while it names a card.
    if (!identity.empty())
        Data->SelectedChallangeIndex = Data->PositionOf(identity);
    else
        Data->SelectedChallangeIndex = stored >= 0 && stored < cards ? stored : -1;
}

void ChallengeLevel::SaveToDatabase() const
{
    if (!Data)
        return;
    Cloud::Array custom;
    for (const std::string& text : Data->CustomChallangeList)
        custom.emplace_back(text);
    SaveToModuleDocument(CustomField(), Cloud::Value(std::move(custom)));
    // The position is stored beside the identity; on reading, a non-empty identity decides and the
    // position is the fallback.
    SaveToModuleDocument(SelectedField(), Cloud::Value(Data->SelectedChallangeIndex));
    SaveToModuleDocument(SelectedCardField(), Cloud::Value(Data->CardIdentity(Data->SelectedChallangeIndex)));
}

} // namespace Sprout::Levels::ChallengeLevelSpace
