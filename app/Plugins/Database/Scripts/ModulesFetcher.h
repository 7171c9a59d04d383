#pragma once

#include <memory>
#include <vector>

#include "app/Plugins/Database/Scripts/CloudModuleData.h"
#include "app/Plugins/Database/Scripts/Fetcher.h"
#include "cloud/Database/DocumentReference.h"
#include "cloud/Database/Task.h"

namespace Sprout {

// Reads the module documents of one theme: the leaf of a tree read.
class ModulesFetcher : public Fetcher {
public:
    using Records = std::vector<std::shared_ptr<CloudModuleData>>;
    using Fetcher::Fetcher;

    // The theme's modules in the database's order, each with its document's reference.
    Engine::Event<const Records&> OnModulesLoaded;

    void FetchModules(const Cloud::DocumentReference& themeReference);

private:
    void OnModulesRead(const Cloud::Task<Cloud::QuerySnapshot>& read);

    Records _modules;
};

} // namespace Sprout
