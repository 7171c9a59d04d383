#include "app/Plugins/Database/Scripts/ThemesFetcher.h"

#include "app/Scripts/Constants.h"

namespace Sprout {

void ThemesFetcher::FetchThemes(const Cloud::DocumentReference& programmeReference)
{
    Debug("Fetching themes...");
    programmeReference.Collection(Constants::Database::THEMES_REF).Get().ContinueWith(
        [self = Self<ThemesFetcher>()](const Cloud::Task<Cloud::QuerySnapshot>& read) { self->OnThemesRead(read); });
}

void ThemesFetcher::OnThemesRead(const Cloud::Task<Cloud::QuerySnapshot>& read)
{
    if (!read.IsCompleted())
        return ReadFailed(read.Error());
    _themesLoaded = 0;
    _themesToLoad = static_cast<int>(read.Result().Size());
    // Theme records keep no reference of their own: the modules are read from the snapshot's.
    _themes = MakeRecords<CloudThemeData>(read.TakeResult(), false, "Fetching theme ",
                                          [this](const auto& theme, const auto& reference) {
                                              FetchChildren(theme, &CloudThemeData::CloudModulesData, &ModulesFetcher::OnModulesLoaded,
                                                            &ModulesFetcher::FetchModules, reference, [this] { OnModulesLoaded(); });
                                          });
    if (_themesToLoad == 0)
        OnThemesLoaded.Raise(_themes);
}

void ThemesFetcher::OnModulesLoaded()
{
    if (++_themesLoaded < _themesToLoad)
        return;
    Debug("Themes loaded");
    OnThemesLoaded.Raise(_themes);
}

} // namespace Sprout
