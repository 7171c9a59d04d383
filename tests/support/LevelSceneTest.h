#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Plugins/Database/Scripts/ClassroomFetcher.h"
#include "app/Plugins/Database/Scripts/CloudClassroomData.h"
#include "app/Plugins/Database/Scripts/CloudStudentData.h"
#include "app/Plugins/Database/Scripts/CloudTeacherData.h"
#include "app/Plugins/Levels/Level.h"
#include "app/Plugins/Levels/LevelState.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupDescriptionBlock.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupTitleBlock.h"
#include "app/Plugins/Popup/Scripts/PopupController.h"
#include "app/Plugins/Popup/Scripts/PopupRequestor.h"
#include "app/Plugins/Programmes/Scripts/Classroom.h"
#include "app/Plugins/Programmes/Scripts/Module.h"
#include "app/Plugins/Programmes/Scripts/ModuleData.h"
#include "app/Plugins/Programmes/Scripts/Programme.h"
#include "app/Plugins/Programmes/Scripts/Student.h"
#include "app/Plugins/Programmes/Scripts/Teacher.h"
#include "app/Plugins/Programmes/Scripts/TeacherFactory.h"
#include "app/Plugins/Programmes/Scripts/Theme.h"
#include "app/Plugins/StudentArea/Home/Scripts/HomeState.h"
#include "app/Plugins/Levels/YNLevel/Scripts/YNLevelState.h"
#include "app/Scripts/ActionMaker.h"
#include "app/Scripts/Wiring/PersistentScene.h"
#include "app/Scripts/RemoteAssetsController.h"
#include "app/Scripts/StateController.h"
#include "engine/Core/Loop.h"
#include "engine/Core/Random.h"
#include "engine/Host/TestHost.h"
#include "engine/Platform/Device.h"
#include "engine/Platform/Screen.h"
#include "engine/Platform/Settings.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Label.h"
#include "tests/support/CatalogueFixture.h"
#include "tests/support/ScreenPictures.h"
#include "tests/support/VideoServer.h"

namespace Testing {

// A level type of the tests that plays on a real level screen through the levels' common path:
// the test finishes it with any points through its screen's OnCompleted.
class PointsLevel : public Sprout::Level {
public:
    int Loads = 0;

    void Load(Sprout::StateEventChannel& channel, Sprout::Animation animation) override
    {
        ++Loads;
        ShowState<Sprout::Levels::YNLevelSpace::YNLevelState>(channel, animation, {});
    }
};

class PointsLevelData : public Sprout::LevelData {
public:
    explicit PointsLevelData(int number)
    {
        Number = number;
        CycleMask = 28;
    }
    std::shared_ptr<Sprout::Level> GetLevel() override { return std::make_shared<PointsLevel>(); }
};

// The real database (CatalogueFixture), the application's persistent scene and a student of cycle
// 2 built from the test's catalogue, whose modules the levels run in.
class LevelSceneTest : public CatalogueFixture {
protected:
    static constexpr const char* StudentPath = "classrooms/ABCDE/students/s1";

    LevelSceneTest()
    {
        Engine::Loop::Reset();
        Engine::Random::Seed(12345);
        Engine::Screen::ClearSafeArea();
        Engine::Device::SetLanguageOverride(Engine::SystemLanguage::English);
        Sprout::ActionMaker::ActionsForEndOfFrame.clear();
        Sprout::ActionMaker::ActionsForEndOf2Frames.clear();
        app = std::make_unique<Sprout::PersistentScene>();
        app->Canvas().SetScreenSize(1080, 1920);
        host = std::make_unique<Engine::TestHost>(app->Canvas(), 0.05f);
    }
    ~LevelSceneTest() override
    {
        host.reset();
        app.reset();
        Engine::Loop::Reset();
        Engine::Device::SetLanguageOverride(std::nullopt);
    }

    // Installs the catalogue (programme P01 enabled) with the texts, builds the student and lists
    // every theme, as the home does before a module starts.
    void BuildStudent(std::vector<std::shared_ptr<Sprout::ThemeData>> themes, const std::string& texts = {})
    {
        localization.Use(texts, texts);
        Install(Catalogue({Programme(1, std::move(themes))}), "P01");
        Document(StudentPath).Set({{"name", "Lina"}});
        Settle();
        auto classroomRecord = std::make_shared<Sprout::CloudClassroomData>("ABCDE", Cloud::Map{{"level", "CE1"}});
        auto studentRecord = std::make_shared<Sprout::CloudStudentData>("s1", Read(StudentPath));
        studentRecord->CloudParentData = classroomRecord;
        classroomRecord->CloudStudentsData.push_back(studentRecord);
        BuildFrom(classroomRecord);
    }

    // The student with one module: that level (number 1, for every cycle), then that many points
    // levels to go on to.
    void BuildModuleWith(const std::shared_ptr<Sprout::LevelData>& level, int pointsLevels, const std::string& texts,
                         bool showPointEndOfLevel = false)
    {
        level->Number = 1;
        level->CycleMask = 28;
        auto module = std::make_shared<Sprout::ModuleData>();
        module->Number = 1;
        module->ShowPointEndOfLevel = showPointEndOfLevel;
        module->LevelsData.push_back(level);
        for (int number = 2; number <= pointsLevels + 1; ++number)
            module->LevelsData.push_back(std::make_shared<PointsLevelData>(number));
        BuildStudent({Theme(1, {module})}, texts);
    }

    // The student built again from what is stored (their programme, theme and module documents),
    // as the next start of the device reads them.
    void ReloadStudent()
    {
        Document("classrooms/ABCDE").Set({{"id", "ABCDE"}, {"level", "CE1"}});
        Settle();
        Sprout::ClassroomsFetcher::Records classrooms;
        bool loaded = false;
        auto fetcher = std::make_shared<Sprout::ClassroomsFetcher>(Sprout::FetchProgress::Silent);
        Engine::Subscription subscription = fetcher->OnClassroomsLoaded.Subscribe([&](const Sprout::ClassroomsFetcher::Records& read) {
            classrooms = read;
            loaded = true;
        });
        fetcher->FetchClassroom("ABCDE");
        ASSERT_TRUE(DrainUntil([&] { return loaded; }));
        ASSERT_EQ(classrooms.size(), 1u);
        ASSERT_EQ(classrooms[0]->CloudStudentsData.size(), 1u);
        BuildFrom(classrooms[0]);
    }

    std::shared_ptr<Sprout::Module> ModuleAt(std::size_t theme, std::size_t module) const
    {
        return student->Programmes.at(0)->Themes.at(theme)->Modules.at(module);
    }
    static std::string ModulePath(int theme, int module)
    {
        return std::string(StudentPath) + "/programmes/programme01/themes/theme0" + std::to_string(theme) + "/modules/module0" +
               std::to_string(module);
    }

    // Videos come from this server from now on: the persistent scene is made again, as the
    // downloads read their server when it is made.
    void UseVideoServer(const std::string& url)
    {
        Engine::Settings::SetString(Sprout::RemoteAssetsController::VideoServerKey, url);
        host.reset();
        app.reset();
        app = std::make_unique<Sprout::PersistentScene>();
        app->Canvas().SetScreenSize(1080, 1920);
        host = std::make_unique<Engine::TestHost>(app->Canvas(), 0.05f);
    }
    // The test clip served on loopback under any name it is given (Serve), the downloads pointed at
    // it; false where ffmpeg cannot make the clip, and the test then skips.
    bool ServeVideos()
    {
        if (!MakeTestClip(clip))
            return false;
        videos = std::make_unique<VideoServer>(clip);
        UseVideoServer(videos->Url());
        return true;
    }
    // From now on (and again after UseVideoServer), journal lists the popups asked for and their
    // dismissals in order ("loading", "popup", "dismiss"), and lastPopup holds the last one.
    void RecordPopups()
    {
        popupRecords.clear();
        Sprout::PopupEventChannel& channel = app->Channels().PopupEventChannel;
        popupRecords.push_back(channel.OnPopupRequested.Subscribe([this](const std::shared_ptr<Sprout::PopupRequestor>& popup) {
            lastPopup = popup;
            journal.push_back(popup->IsLoadingPopup ? "loading" : "popup");
        }));
        popupRecords.push_back(channel.OnDismissRequested.Subscribe([this] { journal.push_back("dismiss"); }));
    }
    // The description of the last popup asked for since RecordPopups, empty when none.
    std::string PopupText() const { return LastPopupBlock<Sprout::PopupDescriptionBlock>(); }
    // Its title, empty when none.
    std::string PopupTitle() const { return LastPopupBlock<Sprout::PopupTitleBlock>(); }
    template <class TBlock>
    std::string LastPopupBlock() const
    {
        if (!lastPopup)
            return {};
        for (const auto& block : lastPopup->Blocks)
            if (auto found = std::dynamic_pointer_cast<TBlock>(block))
                return found->Text;
        return {};
    }
    // The local path of a video once fetched or cached.
    std::string CachedVideo(const std::string& name) const { return dataFolder.Path() + "/" + name + ".mp4"; }

    // Starts the module at its progression, as the home does, and lets the screen slide in.
    void Start(Sprout::Module& module)
    {
        module.SetIsInProgress(true);
        Sprout::Level::LoadProgression(module, Channel(), Sprout::Animation::Classic);
        Slide();
    }
    void Slide() { host->StepSeconds(0.5f); }
    Sprout::StateEventChannel& Channel() { return app->Channels().StateEventChannel; }
    Sprout::State* OnShow() { return app->Controller().ActiveState(); }
    template <class T>
    T* OnShowAs()
    {
        return dynamic_cast<T*>(OnShow());
    }
    // Finishes the level on show with these points, as its screen would.
    void Finish(int points)
    {
        auto* state = OnShowAs<Sprout::LevelState>();
        ASSERT_NE(state, nullptr);
        ASSERT_TRUE(state->OnCompleted);
        state->OnCompleted(points);
        Slide();
    }

    // This step in every screen shape, to be looked at (ScreenPictures, sprout-level-<name>-...),
    // with nothing cut or covered.
    void Picture(const std::string& name)
    {
        EXPECT_EQ(ScreenPictures(*host, app->Canvas(), "level-" + name), std::vector<std::string>{}) << name;
    }

    // Taps the popup's control with that caption.
    bool TapCaption(const std::string& caption)
    {
        for (auto* label : app->Scene().FindObjectOfType<Sprout::PopupController>(true)->_popupCanvas->GetComponentsInChildren<Engine::Label>()) {
            if (label->Text() == caption)
                return host->Tap(label->Object());
        }
        return false;
    }
    bool PopupShown() { return app->Scene().FindObjectOfType<Sprout::PopupController>(true)->_popupCanvas->ActiveSelf(); }

    void BuildFrom(const std::shared_ptr<Sprout::CloudClassroomData>& classroomRecord)
    {
        auto teacherRecord = std::make_shared<Sprout::CloudTeacherData>("t1", Cloud::Map{});
        classroomRecord->CloudParentData = teacherRecord;
        teacherRecord->CloudClassroomsData.push_back(classroomRecord);
        teacher = Sprout::TeacherFactory::Create(teacherRecord);
        student = teacher->Classrooms.at(0)->Students.at(0);
        for (const auto& theme : student->Programmes.at(0)->Themes)
            theme->FilterModules();
        Settle();
    }

    std::unique_ptr<Sprout::PersistentScene> app;
    std::unique_ptr<Engine::TestHost> host;
    std::shared_ptr<Sprout::Teacher> teacher;
    std::shared_ptr<Sprout::Student> student;
    std::string clip = dataFolder.Path() + "/clip.mp4";
    std::unique_ptr<VideoServer> videos;
    std::vector<std::string> journal;
    std::shared_ptr<Sprout::PopupRequestor> lastPopup;

private:
    std::vector<Engine::Subscription> popupRecords;
};

} // namespace Testing
