/*
 * Fills an information page from its data: Load shows the page's state and then hands it the
 * title, picture, description and white panel. The data mostly holds switches rather than texts,
 * and the texts are looked up under keys built by ConditionalKey. Those keys can depend on the
 * feedback value shared through PreviewLevelState. Parts that the data leaves out are passed on as
 * empty, which hides them.
 */
#include "app/Plugins/Levels/PreviewLevel/Scripts/PreviewLevel.h"

#include "app/Plugins/Levels/PreviewLevel/Scripts/PreviewLevelData.h"
#include "app/Plugins/Levels/PreviewLevel/Scripts/PreviewLevelState.h"
#include "app/Plugins/Localization/Scripts/Localization.h"

namespace Sprout::Levels::PreviewLevelSpace {

std::shared_ptr<Sprout::LevelData> PreviewLevel::GetLevelData() const { return Data; }

std::shared_ptr<Engine::Sprite> PreviewLevel::Picture() const { return PictureOf(Data->ImageType, Data->Sprite); }

std::string PreviewLevel::ConditionalKey(const std::string& name, const std::string& variantBefore) const
{
    // Read at each call from a static shared by all Preview levels, so the same data can give
    // different keys after different answers.
    const int value = PreviewLevelState::ConditionalFeedbackValue;
    std::string variant;
    // With prefix "p", variantBefore "white_panel_", name "title" and a value of -2 the key is
    // "p_white_panel_negative_title"; with 0 it is "p_white_panel_title".
    if (Data->HasConditionalMessage && value != 0)
        variant = value > 0 ? "positive_" : "negative_";
    return Data->Prefix() + "_" + variantBefore + variant + name;
}

void PreviewLevel::Load(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation animation)
{
    if (Engine::Guard::Refuses(!Data, "The Preview level has no data"))
        return;
    ShowState<PreviewLevelState>(stateEventChannel, animation, [this](PreviewLevelState& state) {
        using Sprout::Localization;
        SetNavitationTitle(*Data, state);
        state.SetPicture(Picture());
        if (Data->AddDescription) {
            const std::string titleKey = ConditionalKey("title");
            // The page's own title replaces the authored one only when it has a text.
            if (Localization::DoesExist(titleKey))
                state.SetNavigationTitleKey(titleKey, true);
            state.SetDescription(Localization::GetString(ConditionalKey("description")));
        } else {
            state.SetDescription({});
        }
        if (Data->AddWhitePanel) {
            // A custom key may be empty; the panel then gets an empty title without a lookup.
            const std::string titleKey = Data->IsWhitePanelTitleCustom ? Data->WhitePanelTitleTitleKey
                                                                       : ConditionalKey("title", "white_panel_");
            state.SetWhitePanel(titleKey.empty() ? std::string() : Localization::GetString(titleKey),
                                Localization::GetString(ConditionalKey("description", "white_panel_")),
                                Data->AddWhitePanelSprite ? Data->WhitePanelSprite : nullptr);
        } else {
            state.SetWhitePanel({}, {}, nullptr);
        }
    });
}

} // namespace Sprout::Levels::PreviewLevelSpace
