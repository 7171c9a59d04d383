#pragma once

#include <memory>
#include <string>

#include "app/Plugins/Database/Scripts/CloudAppData.h"
#include "app/Plugins/Database/Scripts/Fetcher.h"
#include "cloud/Database/DocumentSnapshot.h"
#include "cloud/Database/Task.h"

namespace Sprout {

// Reads the application-data document of one platform (build number, update policy, store link,
// enabled programmes).
class AppDataFetcher : public Fetcher {
public:
    using Fetcher::Fetcher;

    // The record; none when the document does not exist or could not be read, so that the start
    // goes on without the version check either way.
    Engine::Event<const std::shared_ptr<CloudAppData>&> OnAppDataLoaded;

    void FetchAppData(const std::string& platformName);

private:
    void OnAppDataRead(const Cloud::Task<Cloud::DocumentSnapshot>& read);

    std::string _platformName;
};

} // namespace Sprout
