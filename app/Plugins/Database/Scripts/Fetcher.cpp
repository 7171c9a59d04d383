/*
 * Gets the readers their root collection and turns the first fault of a request into its failure
 * events; later faults end at the _failed flag.
 */
#include "app/Plugins/Database/Scripts/Fetcher.h"

#include "app/Plugins/Database/Scripts/CloudClients.h"
#include "cloud/Database/Database.h"
#include "engine/Core/Log.h"

namespace Sprout {

Cloud::CollectionReference Fetcher::Collection(const char* name)
{
    Cloud::Database* database = CloudClients::Database();
    return database ? database->Collection(name) : Cloud::CollectionReference();
}

void Fetcher::Debug(const std::string& line) const
{
    if (_progress == FetchProgress::Logged)
        Engine::Log::Info(line);
}

void Fetcher::ReadFailed(const std::string& message)
{
    Engine::Log::Error(message);
    Fail(message);
}

void Fetcher::Fail(const std::string& message)
{
    if (_failed)
        return;
    // Set before the events are raised, so a handler that causes another failure cannot make them
    // fire twice.
    _failed = true;
    OnFetchFailed.Raise(message);
    if (_failureForm)
        _failureForm();
}

} // namespace Sprout
