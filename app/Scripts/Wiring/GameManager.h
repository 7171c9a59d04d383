#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Subscription.h"

namespace Sprout {

class AppData;
class CloudLoader;
class EventChannels;
struct CloudData;

// Starts the application: in its creation step it records the start of the session, sets the
// frame rate, hands the avatar definitions on, sets up the texts, asks for the loading screen and
// connects to the cloud. After every load of cloud data it checks the build against the one the
// cloud publishes, then routes to the teacher's dashboard, the stored student's home or the role
// choice.
class GameManager : public Engine::Component {
public:
    // The fields of the application-data document (the enabled programmes, the version check), and
    // the text resource holding this build's number.
    static constexpr const char* ProgramsField = "programs";
    static constexpr const char* BuildNoField = "buildNo";
    static constexpr const char* VersionWarningTypeField = "versionWarningType";
    static constexpr const char* StoreUrlField = "storeUrl";
    static constexpr const char* BuildInfoResource = "buildInfo";

    EventChannels* _eventChannel = nullptr;
    std::shared_ptr<Sprout::AppData> _appData;

    GameManager();
    ~GameManager() override;

    // Set by the scene's debug component before this component's creation step.
    bool IsDebugEnabled = false;

    EventChannels* EventChannel() const { return _eventChannel; }
    const std::shared_ptr<Sprout::AppData>& AppData() const { return _appData; }
    // The prefixes of the programmes the school has enabled, as one text: the application-data
    // document's "programs" field, empty when it is absent or nothing is loaded yet.
    virtual std::string GetProgramList() const;

    // Makes the cloud loader and starts the cloud connection.
    void InitializeDatabase();
    // The routing after every load: the version check, then the teacher, student or role choice.
    void OnDatabaseLoaded(const std::shared_ptr<CloudData>& bundle);

    // The warning level of the update popup for this bundle: the application data's
    // "versionWarningType" when this build is older than its "buildNo", else 0; none (with a
    // warning) when a build number or the warning type is missing or not a whole number.
    std::optional<int> CheckAppVersion(const CloudData& bundle) const;
    // This build's number ("buildInfo"), or none when it is missing or not a whole number.
    static std::optional<int> BuildNumber();

protected:
    void Awake() override;
    void OnDestroy() override;

    // The steps every variant shares: frame rate, avatar definitions, texts.
    void SetUpBasics();
    // The latest bundle of loaded records; none before the first load.
    std::shared_ptr<CloudData> _cloudData;

private:
    void AppInitialization();
    void ShowNewVersionPopup(const std::shared_ptr<CloudData>& bundle, int warning);
    void LoadAppData(const std::shared_ptr<CloudData>& bundle);
    // The store cannot be opened or reached: says why, with a way to try again.
    void ShowCloudUnavailable(const std::string& reason);
    void InitializeAsTeacher(const CloudData& bundle);
    void InitializeAsStudent(const CloudData& bundle);
    void InitializeAsNotConnected(const CloudData& bundle);

    std::unique_ptr<CloudLoader> _cloudLoader;
    Engine::Subscription _databaseLoaded;
    Engine::Subscription _cloudUnavailable;
    // A retry of the store is waited for under a spinner.
    bool _retryingCloud = false;
    // Answers of the stored student's two reads so far: after both, a record still missing means
    // the documents are gone.
    int _storedStudentAnswers = 0;
};

} // namespace Sprout
