/*
 * Writes the page's fixed captions, in upper case, from localization keys and passes the continue
 * button's signal on as OnContinueSelected. The statistics get only their descriptions here;
 * StatsController supplies their titles and pictures.
 */
#include "app/Plugins/Levels/EndLevel/Scripts/StatsSubview.h"

#include "app/Plugins/Levels/EndLevel/Scripts/StatWrapper.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "engine/UI/Label.h"

namespace Sprout::Levels::EndLevelSpace {

void StatsSubview::SetDefaultTexts()
{
    using Sprout::Localization;
    if (_title)
        _title->SetText(Localization::GetStringToUpper("stats_title"));
    if (_continueButton)
        _continueButton->SetText(Localization::GetStringToUpper("continue"));
    if (_programmeStat)
        _programmeStat->SetDescription(Localization::GetStringToUpper("programme"));
    if (_themeStat)
        _themeStat->SetDescription(Localization::GetStringToUpper("theme"));
    if (_pointsStat)
        _pointsStat->SetDescription(Localization::GetStringToUpper("drops"));
}

// The callback captures this, so the subview has to outlive the button's use of it.
void StatsSubview::AddListeners()
{
    if (_continueButton)
        _continueButton->AddListener([this] { OnContinueSelected.Raise(); });
}

} // namespace Sprout::Levels::EndLevelSpace
