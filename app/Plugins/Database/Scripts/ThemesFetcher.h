#pragma once

#include <memory>
#include <vector>

#include "app/Plugins/Database/Scripts/CloudThemeData.h"
#include "app/Plugins/Database/Scripts/Fetcher.h"
#include "app/Plugins/Database/Scripts/ModulesFetcher.h"
#include "cloud/Database/DocumentReference.h"
#include "cloud/Database/Task.h"

namespace Sprout {

// Reads the theme documents of one programme, each with its modules.
class ThemesFetcher : public Fetcher {
public:
    using Records = std::vector<std::shared_ptr<CloudThemeData>>;
    using Fetcher::Fetcher;

    // The programme's themes in the database's order, once every theme's modules are read.
    Engine::Event<const Records&> OnThemesLoaded;

    void FetchThemes(const Cloud::DocumentReference& programmeReference);

private:
    void OnThemesRead(const Cloud::Task<Cloud::QuerySnapshot>& read);
    // One theme has its modules.
    void OnModulesLoaded();

    Records _themes;
    int _themesToLoad = 0;
    int _themesLoaded = 0;
};

} // namespace Sprout
