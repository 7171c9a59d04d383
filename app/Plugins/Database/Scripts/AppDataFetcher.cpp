/*
 * Reads one platform's document and answers through OnAppDataLoaded, with a record when the
 * document exists and null otherwise.
 */
#include "app/Plugins/Database/Scripts/AppDataFetcher.h"

#include "app/Scripts/Constants.h"
#include "engine/Core/Log.h"

namespace Sprout {

void AppDataFetcher::FetchAppData(const std::string& platformName)
{
    Debug("Fetching appDatas for " + platformName);
    // Kept because the record is built later, in OnAppDataRead, from this name and the document's
    // fields.
    _platformName = platformName;
    SetFailureForm([this] { OnAppDataLoaded.Raise(nullptr); });
    Collection(Constants::Database::APP_DATA_REF).Document(platformName).Get().ContinueWith(
        [self = Self<AppDataFetcher>()](const Cloud::Task<Cloud::DocumentSnapshot>& read) { self->OnAppDataRead(read); });
}

void AppDataFetcher::OnAppDataRead(const Cloud::Task<Cloud::DocumentSnapshot>& read)
{
    if (!read.IsCompleted()) {
        Engine::Log::Error("Fetching appDatas failed : " + read.Error());
        return Fail(read.Error());
    }
    // A missing document is a normal answer, so unlike a failed read it is not logged.
    if (!read.Result().Exists())
        return OnAppDataLoaded.Raise(nullptr);
    OnAppDataLoaded.Raise(std::make_shared<CloudAppData>(_platformName, read.Result().Fields()));
}

} // namespace Sprout
