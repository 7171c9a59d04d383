#include "app/Plugins/Levels/PreviewLevel/Scripts/PreviewLevel.h"

#include "app/Plugins/Levels/PreviewLevel/Scripts/PreviewLevelData.h"
#include "app/Plugins/Levels/PreviewLevel/Scripts/PreviewLevelState.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Programmes/Scripts/Module.h"
#include "app/Plugins/Programmes/Scripts/ModuleData.h"
#include "app/Plugins/Programmes/Scripts/Programme.h"
#include "app/Plugins/Programmes/Scripts/ProgrammeData.h"
#include "app/Plugins/Programmes/Scripts/Theme.h"
#include "app/Plugins/Programmes/Scripts/ThemeData.h"

namespace Sprout::Levels::PreviewLevelSpace {

std::shared_ptr<Sprout::LevelData> PreviewLevel::GetLevelData() const { return Data; }

std::shared_ptr<Engine::Sprite> PreviewLevel::Picture() const
{
    switch (Data->ImageType) {
    case Sprout::BaseSpriteType::Programme:
        if (auto programme = Programme(); programme && programme->Data)
            return programme->Data->Icon();
        break;
    case Sprout::BaseSpriteType::Theme:
        if (auto theme = Theme(); theme && theme->Data)
            return theme->Data->Icon();
        break;
    case Sprout::BaseSpriteType::Module:
        if (auto module = Module(); module && module->Data)
            return module->Data->Icon();
        break;
    case Sprout::BaseSpriteType::Custom:
        return Data->Sprite;
    }
    return nullptr;
}

std::string PreviewLevel::ConditionalKey(const std::string& name, const std::string& variantBefore) const
{
    const int value = PreviewLevelState::ConditionalFeedbackValue;
    std::string variant;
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
