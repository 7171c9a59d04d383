/*
 * Takes the application from launch to its first screen. Awake checks the wiring, sets up
 * language, avatars and the loading screen, then starts the cloud loader, whose two events drive
 * the rest. A finished load passes the version check and is routed by LoadAppData to the teacher,
 * student or authentication start; an unavailable store shows a popup whose button calls the
 * loader again. Two members carry state from one answer to the next: _retryingCloud marks a
 * waiting popup to close, and _storedStudentAnswers counts the loads that did not find the stored
 * student.
 */
#include "app/Scripts/Wiring/GameManager.h"

#include <charconv>
#include <utility>

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Analytics/Scripts/LogEvent.h"
#include "app/Plugins/Avatar/Scripts/AvatarChoicesFactory.h"
#include "app/Plugins/Database/Scripts/CloudData.h"
#include "app/Plugins/Database/Scripts/CloudLoader.h"
#include "app/Plugins/Database/Scripts/DatabaseConverter.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Onboarding/Authentication/Scripts/AuthenticationState.h"
#include "app/Plugins/Popup/Scripts/A.h"
#include "app/Plugins/Programmes/Scripts/Classroom.h"
#include "app/Plugins/Programmes/Scripts/ClassroomFactory.h"
#include "app/Plugins/Programmes/Scripts/Student.h"
#include "app/Plugins/Programmes/Scripts/StudentFactory.h"
#include "app/Plugins/Programmes/Scripts/Teacher.h"
#include "app/Plugins/Programmes/Scripts/TeacherFactory.h"
#include "app/Scripts/AppData.h"
#include "app/Scripts/Constants.h"
#include "engine/Assets/TextResources.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Log.h"
#include "engine/Core/Text.h"
#include "engine/Core/Time.h"
#include "engine/Platform/Browser.h"
#include "engine/Platform/OnScreenKeyboard.h"
#include "engine/Platform/Settings.h"

namespace Sprout {

namespace {

// A whole decimal number written as text (surrounding blanks allowed), or none.
std::optional<int> WholeNumber(std::string text)
{
    // For " 42\n" first is 1 and last is 2, so two characters are kept and "42" is read. A text of
    // blanks alone has no first position and gives none; "4 2" gives none too, because the reading
    // stops at the inner blank.
    const auto first = text.find_first_not_of(" \t\r\n");
    const auto last = text.find_last_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::nullopt;
    text = text.substr(first, last - first + 1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A field of the application-data document in its text form, read as a whole number.
std::optional<int> NumberField(const CloudBaseData& record, const char* field)
{
    const auto found = record.Data.find(field);
    if (found == record.Data.end())
        return std::nullopt;
    // Going through text lets the range check work: 3000000000 does not fit an int and gives none,
    // where a plain cast would yield a different number.
    if (const std::int64_t* integer = found->second.AsInteger())
        return WholeNumber(std::to_string(*integer));
    if (const std::string* text = found->second.AsString())
        return WholeNumber(*text);
    return std::nullopt;
}

} // namespace

GameManager::GameManager() = default;
// Defined where CloudLoader is a complete type, which its unique_ptr needs in order to delete it.
GameManager::~GameManager() = default;

void GameManager::Awake() { AppInitialization(); }

void GameManager::OnDestroy()
{
    // The subscriptions go before the loader that raises their events, since their callbacks hold
    // a bare pointer to this manager.
    _databaseLoaded.Reset();
    _cloudUnavailable.Reset();
    _cloudLoader.reset();
}

// Has to run before the first text lookup: AppInitialization asks for the loading title soon after
// it.
void GameManager::SetUpBasics()
{
    Engine::Time::SetTargetFrameRate(60);
    if (_appData) {
        Avatar::AvatarChoicesFactory::BoyAvatar = _appData->BoyAvatar();
        Avatar::AvatarChoicesFactory::GirldAvatar = _appData->GirlAvatar();
        Localization::Initialize(_appData->LocalizationTextAssets());
    }
}

void GameManager::AppInitialization()
{
    // A refusal ends the start here, with no loader made and no screen requested, because the
    // later steps use _eventChannel without testing it.
    if (Engine::Guard::Refuses(!_eventChannel || !_appData, *this, "no channels or no application data"))
        return;
    AnalyticsPlugin::LogEvent::Session().Record();
    SetUpBasics();
    Engine::OnScreenKeyboard::SetHideInput(false);
    // Texts start without a gender suffix; InitializeAsStudent sets the real one once the student
    // is known.
    Localization::UpdateGenderSuffix("");
    LoadingManagementEventArgs args;
    args.Title = Localization::GetStringToUpper("app_title");
    args.SimulatedProgressDuration = 3;
    // Requested before the database starts, so that even an immediate answer finds a loading
    // screen to dismiss.
    _eventChannel->LoadingManagementEventChannel.RequestLoad(args);
    InitializeDatabase();
}

void GameManager::InitializeDatabase()
{
    _cloudLoader = std::make_unique<CloudLoader>(IsDebugEnabled);
    // Both events are subscribed to before InitializeCloud is called; an answer given during that
    // call would otherwise be missed.
    _databaseLoaded = _cloudLoader->OnDatabaseLoaded.Subscribe(
        [this](const std::shared_ptr<CloudData>& bundle) { OnDatabaseLoaded(bundle); });
    _cloudUnavailable = _cloudLoader->OnCloudUnavailable.Subscribe([this](const std::string& reason) { ShowCloudUnavailable(reason); });
    _cloudLoader->InitializeCloud();
}

void GameManager::ShowCloudUnavailable(const std::string& reason)
{
    // Nothing can be shown without the store: the reason is said, for whoever runs it, and the
    // start is tried again when asked.
    Engine::Handle<GameManager> self(this);
    A::Popup()
        ->WithTitle(Localization::GetString("database_unavailable_title"))
        .WithSeparator(15)
        .WithDescription(Localization::GetString("database_unavailable_description"))
        .WithSeparator(15)
        .WithDescription(Engine::Text::OneLine(reason)) // a server's reason may run over indented lines
        .WithSeparator(15)
        .WithButton(Localization::GetStringToUpper("retry"), [self] {
            A::Popup()->WithLoading().Request();
            // The popup can outlive the manager, so the button holds a handle and does nothing
            // more when the manager is gone.
            if (GameManager* manager = self.Get()) {
                // Set before the call, because an answer given inside InitializeCloud already
                // needs it to close the loading popup.
                manager->_retryingCloud = true;
                manager->_cloudLoader->InitializeCloud();
            }
        })
        .Request();
}

std::string GameManager::GetProgramList() const
{
    // Before the first load, and after a load without an application document, the list is an
    // empty text, just as when the field itself is absent.
    if (!_cloudData || !_cloudData->CloudAppData)
        return {};
    return DatabaseConverter(*_cloudData->CloudAppData).GetString(ProgramsField, "");
}

void GameManager::OnDatabaseLoaded(const std::shared_ptr<CloudData>& bundle)
{
    if (Engine::Guard::Refuses(!bundle, *this, "a load without a bundle"))
        return;
    if (IsDebugEnabled)
        Engine::Log::Info("Database loaded");
    // Kept before the version check, so GetProgramList can answer even while the new-version popup
    // holds up the routing.
    _cloudData = bundle;
    // The store answered after a retry: its wait goes before the routing shows anything.
    if (std::exchange(_retryingCloud, false))
        A::Popup()->Dismiss();
    if (bundle->CloudAppData) {
        // A skipped check counts as 0 and lets the start go on. From 1 upwards the routing stops
        // here: at 1 the popup's "later" button resumes it, while from 2 no button does.
        const int warning = CheckAppVersion(*bundle).value_or(0);
        if (warning >= 1) {
            ShowNewVersionPopup(bundle, warning);
            return;
        }
    }
    LoadAppData(bundle);
}

std::optional<int> GameManager::BuildNumber()
{
    const std::optional<Engine::TextAsset> buildInfo = Engine::TextResources::Load(BuildInfoResource);
    return buildInfo ? WholeNumber(buildInfo->Text) : std::nullopt;
}

std::optional<int> GameManager::CheckAppVersion(const CloudData& bundle) const
{
    if (!bundle.CloudAppData)
        return std::nullopt;
    const std::optional<int> remote = NumberField(*bundle.CloudAppData, BuildNoField);
    const std::optional<int> warning = NumberField(*bundle.CloudAppData, VersionWarningTypeField);
    const std::optional<int> local = BuildNumber();
    const auto text = [](const std::optional<int>& number) { return number ? std::to_string(*number) : std::string("none"); };
    Engine::Log::Info("remote buildNo : " + text(remote));
    Engine::Log::Info("Application.buildNo : " + text(local));
    // A document or a build without usable numbers must not keep anyone out: the check is skipped.
    if (!remote.has_value() || !warning.has_value() || !local.has_value()) {
        Engine::Log::Warning("The version check is skipped: \"buildNo\", \"versionWarningType\" or the build's own "
                             "\"buildInfo\" is missing or not a whole number");
        return std::nullopt;
    }
    // Only an older build is warned: build 41 against remote 42 with warning type 2 gives 2, while
    // build 42 or 43 gives 0 whatever the type.
    return local.value() < remote.value() ? warning.value() : 0;
}

// Needs bundle->CloudAppData to be set, which OnDatabaseLoaded has tested before it calls.
void GameManager::ShowNewVersionPopup(const std::shared_ptr<CloudData>& bundle, int warning)
{
    const std::string storeUrl = DatabaseConverter(*bundle->CloudAppData).GetString(StoreUrlField, "");
    auto popup = A::Popup();
    popup->WithTitle(Localization::GetString("new_version_available"))
        .WithSeparator(15)
        .WithTitle(Localization::GetString("must_update_application"))
        .WithSeparator(15)
        .WithButton(Localization::GetString("download"), [storeUrl] {
            // The address comes from the cloud: only a secure web address is handed to the browser.
            if (storeUrl.rfind("https://", 0) != 0) {
                Engine::Log::Warning("The store address \"" + storeUrl + "\" is not an https address; it is not opened");
                return;
            }
            Engine::Browser::OpenUrl(storeUrl);
        });
    if (warning == 1) {
        // The popup keeps its buttons' callbacks, so a shared pointer to the popup inside one of
        // them would keep it alive for good. The bundle is captured as a shared pointer on
        // purpose: it must last until the button is pressed.
        std::weak_ptr<PopupRequestor> shown = popup;
        Engine::Handle<GameManager> self(this);
        popup->WithButton(Localization::GetString("later"), [self, shown, bundle] {
            if (GameManager* manager = self.Get())
                manager->LoadAppData(bundle);
            if (auto live = shown.lock())
                live->Dismiss();
        });
    }
    popup->Request();
}

void GameManager::LoadAppData(const std::shared_ptr<CloudData>& bundle)
{
    // The order decides: teacher data wins even when student data is there as well. A student
    // needs both documents, so a classroom without a student, or the reverse, counts as not
    // connected.
    if (bundle->CloudTeacherData)
        InitializeAsTeacher(*bundle);
    else if (bundle->CloudClassroomData && bundle->CloudStudentData)
        InitializeAsStudent(*bundle);
    else
        InitializeAsNotConnected(*bundle);
}

void GameManager::InitializeAsTeacher(const CloudData& bundle)
{
    Engine::Log::Info("Initialize as teacher");
    const std::shared_ptr<Teacher> teacher = TeacherFactory::Create(bundle.CloudTeacherData);
    Engine::Log::Info("teacher created");
    // The teacher is announced before the tab is requested, so listeners know the teacher when the
    // screen comes up. The loading screen is dismissed last and covers the change.
    _eventChannel->DatabaseListenerEventChannel.TeacherSet(teacher);
    Engine::Log::Info("teacher is set");
    _eventChannel->TabBarEventChannel.RequestTeacherTab1(Animation::None);
    Engine::Log::Info("RequestTeacherTab1");
    _eventChannel->LoadingManagementEventChannel.RequestDismiss();
    Engine::Log::Info("LoadingManagementEventChannel.RequestDismiss");
}

void GameManager::InitializeAsStudent(const CloudData& bundle)
{
    if (IsDebugEnabled)
        Engine::Log::Info("Initialize as student");
    // A found student starts the count anew, so earlier failed lookups no longer weigh against the
    // stored ids.
    _storedStudentAnswers = 0;
    // The student's teacher is known only by id here: a placeholder with no fields and no classrooms.
    const std::string teacherID =
        DatabaseConverter(*bundle.CloudClassroomData).GetString(Constants::Database::TEACHER_ID, "");
    const std::shared_ptr<Teacher> teacher = TeacherFactory::Create(std::make_shared<CloudTeacherData>(teacherID, Cloud::Map{}));
    const std::shared_ptr<Classroom> classroom = ClassroomFactory::Create(bundle.CloudClassroomData, teacher);
    // Links the student's document to its classroom before the factory receives it. The bundle is
    // const, but the document behind its pointer is not, so other holders of that document see the
    // link as well.
    bundle.CloudStudentData->CloudParentData = bundle.CloudClassroomData;
    const std::shared_ptr<Student> student = StudentFactory::Create(bundle.CloudStudentData, classroom);
    // Set before the student's screen is requested, so that its texts are looked up with the right
    // suffix.
    Localization::UpdateGenderSuffix(student->GenderSuffix());
    if (IsDebugEnabled)
        Engine::Log::Info("Requesting student state");
    _eventChannel->StudentEventChannel.StudentChanged(student);
    _eventChannel->TabBarEventChannel.RequestStudentTab1(Animation::None);
    _eventChannel->LoadingManagementEventChannel.RequestDismiss();
}

void GameManager::InitializeAsNotConnected(const CloudData& bundle)
{
    Engine::Log::Info("InitializeAsNotConnected");
    using Keys = Constants::StoredSettings;
    // The increment stands last, so a load counts only when both ids are stored and the store
    // answered without an error. The first such load makes the count 1 and deletes nothing; the
    // second makes it 2 and removes both ids. A load with an error leaves the count as it was.
    if (Engine::Settings::HasKey(Keys::CLASSROOM_ID) && Engine::Settings::HasKey(Keys::STUDENT_ID) &&
        bundle.AnswersStoredStudent && bundle.LoadError.empty() && ++_storedStudentAnswers >= 2) {
        // Both reads answered and one of the two documents is not there: the stored student is
        // gone for good, and the device must not look for them at every launch.
        Engine::Log::Warning("The student stored on this device no longer exists; the device forgets them");
        Engine::Settings::DeleteKey(Keys::CLASSROOM_ID);
        Engine::Settings::DeleteKey(Keys::STUDENT_ID);
        _storedStudentAnswers = 0;
    }
    // The null tells listeners that there is no teacher, before the authentication screen is
    // requested.
    _eventChannel->DatabaseListenerEventChannel.TeacherSet(nullptr);
    _eventChannel->StateEventChannel.SetState<AuthenticationState>(Animation::None);
}

} // namespace Sprout
