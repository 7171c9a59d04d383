/*
 * Reads one theme's module documents with a single query and raises them as records. There are no
 * child reads to wait for, so the event follows a successful read directly, even when the list is
 * empty.
 */
#include "app/Plugins/Database/Scripts/ModulesFetcher.h"

#include "app/Scripts/Constants.h"

namespace Sprout {

void ModulesFetcher::FetchModules(const Cloud::DocumentReference& themeReference)
{
    Debug("Fetching modules...");
    themeReference.Collection(Constants::Database::MODULES_REF).Get().ContinueWith(
        [self = Self<ModulesFetcher>()](const Cloud::Task<Cloud::QuerySnapshot>& read) { self->OnModulesRead(read); });
}

void ModulesFetcher::OnModulesRead(const Cloud::Task<Cloud::QuerySnapshot>& read)
{
    if (!read.IsCompleted())
        return ReadFailed(read.Error());
    _modules = MakeRecords<CloudModuleData>(read.TakeResult(), true, "Fetching ",
                                           [](const auto&, const Cloud::DocumentReference&) {});
    OnModulesLoaded.Raise(_modules);
}

} // namespace Sprout
