#pragma once

#include <memory>
#include <vector>

#include "app/Plugins/Database/Scripts/CloudProgrammeData.h"
#include "app/Plugins/Database/Scripts/Fetcher.h"
#include "app/Plugins/Database/Scripts/ThemesFetcher.h"
#include "cloud/Database/DocumentReference.h"
#include "cloud/Database/Task.h"

namespace Sprout {

// Reads the programme documents of one student, each with its themes and their modules.
class ProgrammesFetcher : public Fetcher {
public:
    using Records = std::vector<std::shared_ptr<CloudProgrammeData>>;
    using Fetcher::Fetcher;

    // The student's programmes in the database's order, once every programme's tree is read.
    Engine::Event<const Records&> OnProgrammesLoaded;

    void FetchProgrammes(const Cloud::DocumentReference& studentReference);

private:
    void OnProgrammesRead(const Cloud::Task<Cloud::QuerySnapshot>& read);
    // One programme has its themes.
    void OnThemesLoaded();

    Records _programmes;
    int _programmesToLoad = 0;
    int _programmesLoaded = 0;
};

} // namespace Sprout
