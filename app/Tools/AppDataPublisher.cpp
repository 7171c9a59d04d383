#include "app/Tools/AppDataPublisher.h"

#include <algorithm>
#include <sstream>

#include "app/Plugins/Database/Scripts/CloudClients.h"
#include "app/Plugins/Programmes/Scripts/ProgrammeData.h"
#include "app/Scripts/AppData.h"
#include "app/Scripts/Constants.h"
#include "app/Scripts/Wiring/AppDataReader.h"
#include "app/Scripts/Wiring/GameManager.h"
#include "cloud/Database/CollectionReference.h"
#include "cloud/Database/Database.h"
#include "engine/Core/Handle.h"
#include "engine/Core/Log.h"
#include "engine/Platform/Device.h"
#include "engine/UI/Label.h"

namespace Sprout {

namespace {

std::vector<std::string> Split(const std::string& list)
{
    std::vector<std::string> items;
    std::stringstream parts(list);
    for (std::string item; std::getline(parts, item, ',');) {
        item.erase(0, item.find_first_not_of(' '));
        item.erase(item.find_last_not_of(' ') + 1);
        if (!item.empty())
            items.push_back(item);
    }
    return items;
}

std::string Joined(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : ",") + item;
    return text;
}

// The prefixes of the shipped catalogue's programmes, in catalogue order; none, with the reason
// logged, when the catalogue cannot be read.
std::optional<std::vector<std::string>> ShippedProgrammes()
{
    const std::shared_ptr<AppData> data = AppDataReader::Load("AppData.json");
    if (!data)
        return std::nullopt;
    std::vector<std::string> prefixes;
    for (const auto& programme : data->Programmes()) {
        programme->UpdatePrefix("");
        prefixes.push_back(programme->Prefix());
    }
    return prefixes;
}

} // namespace

void AppDataPublisher::Start()
{
    const std::optional<std::vector<std::string>> catalogue = ShippedProgrammes();
    if (!catalogue)
        return Finish(false, "The shipped catalogue cannot be read: nothing is published");
    // The devices find their programmes by a plain substring test, so only exact prefixes of the
    // catalogue may stand in the list.
    const std::vector<std::string> programs = _publication.Programs ? Split(*_publication.Programs) : *catalogue;
    for (const std::string& prefix : programs)
        if (std::find(catalogue->begin(), catalogue->end(), prefix) == catalogue->end())
            return Finish(false, "Unknown programme \"" + prefix + "\": the catalogue has " + Joined(*catalogue));
    const std::optional<int> build = _publication.BuildNo ? _publication.BuildNo : GameManager::BuildNumber();
    if (!build)
        return Finish(false, "This build has no number: name one with --build-no");

    std::vector<std::string> platforms = _publication.Platforms;
    for (const auto& [platform, url] : _publication.StoreUrls)
        if (std::find(platforms.begin(), platforms.end(), platform) == platforms.end())
            platforms.push_back(platform);
    if (platforms.empty())
        platforms.push_back(Engine::Device::PlatformName());
    for (const std::string& platform : platforms) {
        const auto url = _publication.StoreUrls.find(platform);
        if (url != _publication.StoreUrls.end() && url->second.rfind("https://", 0) != 0)
            return Finish(false, "The store link of " + platform + " is not an https address: " + url->second);
        // Past a warning the children are sent to the store: they must find it.
        if (_publication.VersionWarningType > 0 && url == _publication.StoreUrls.end())
            return Finish(false, "A version warning needs the store link of " + platform + ": --store-url " + platform +
                                     "=https://...");
    }

    Cloud::Database* database = CloudClients::Database();
    if (!database)
        return Finish(false, "No database is open");
    _waiting = platforms.size();
    for (const std::string& platform : platforms) {
        Cloud::Map fields{{GameManager::ProgramsField, Cloud::Value(Joined(programs))},
                          {GameManager::BuildNoField, Cloud::Value(std::int64_t{*build})},
                          {GameManager::VersionWarningTypeField, Cloud::Value(std::int64_t{_publication.VersionWarningType})}};
        const Cloud::DocumentReference document = database->Collection(Constants::Database::APP_DATA_REF).Document(platform);
        std::string line = document.Path() + ": programmes \"" + Joined(programs) + "\", build " + std::to_string(*build) +
                           ", version warning " + std::to_string(_publication.VersionWarningType);
        if (const auto url = _publication.StoreUrls.find(platform); url != _publication.StoreUrls.end()) {
            fields.emplace(GameManager::StoreUrlField, Cloud::Value(url->second));
            line += ", store " + url->second;
        }
        if (!_publication.UnlessPublished) {
            Publish(document, std::move(fields), line);
            continue;
        }
        Engine::Handle<AppDataPublisher> self(this);
        document.Get().ContinueWith([self, document, fields, line](const Cloud::Task<Cloud::DocumentSnapshot>& read) {
            AppDataPublisher* publisher = self.Get();
            if (!publisher)
                return;
            if (!read.IsCompleted())
                return publisher->Written(document.Path() + " cannot be read: " + read.Error(), false);
            if (read.Result().Exists())
                return publisher->Written(document.Path() + " is published already: left as it is", true);
            publisher->Publish(document, fields, line);
        });
    }
}

void AppDataPublisher::Publish(const Cloud::DocumentReference& document, Cloud::Map fields, const std::string& line)
{
    Engine::Handle<AppDataPublisher> self(this);
    document.Set(std::move(fields)).ContinueWith([self, document, line](const Cloud::Task<void>& written) {
        if (AppDataPublisher* publisher = self.Get())
            publisher->Written(written.IsCompleted() ? "Published " + line : document.Path() + " was not written: " + written.Error(),
                               written.IsCompleted());
    });
}

void AppDataPublisher::Written(const std::string& line, bool done)
{
    if (!done)
        return Finish(false, "The application data is not published: " + line);
    _lines.push_back(line);
    if (--_waiting == 0) {
        std::string text;
        for (const std::string& each : _lines)
            text += (text.empty() ? "" : "\n") + each;
        Finish(true, text);
    }
}

void AppDataPublisher::Finish(bool published, const std::string& text)
{
    if (_finished)
        return;
    _finished = true;
    if (published)
        Engine::Log::Info(text);
    else
        Engine::Log::Error(text);
    if (_txtProgress)
        _txtProgress->SetText(text);
    OnPublished.Raise(published);
}

} // namespace Sprout
