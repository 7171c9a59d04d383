#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Avatar/Scripts/Designer/AvatarDesignerState.h"
#include "app/Plugins/Avatar/Scripts/Designer/ChoiceView.h"
#include "app/Plugins/Avatar/Scripts/Designer/ChoicesView.h"
#include "app/Plugins/Avatar/Scripts/Designer/DesignerController.h"
#include "app/Plugins/Avatar/Scripts/Designer/DesignerSubview.h"
#include "app/Plugins/Database/Scripts/CloudClients.h"
#include "app/Plugins/Database/Scripts/CloudConnection.h"
#include "app/Plugins/Database/Scripts/CloudHelper.h"
#include "app/Plugins/Levels/EndLevel/Scripts/EndLevelState.h"
#include "app/Plugins/Levels/EndLevel/Scripts/EndLevelView.h"
#include "app/Plugins/Levels/EndLevel/Scripts/StatsSubview.h"
#include "app/Plugins/Levels/EndLevel/Scripts/TreeSubview.h"
#include "app/Plugins/Levels/LevelState.h"
#include "app/Plugins/Levels/PreviewLevel/Scripts/PreviewLevelState.h"
#include "app/Plugins/Levels/PreviewLevel/Scripts/PreviewLevelView.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationButton.h"
#include "app/Plugins/Onboarding/Authentication/Scripts/AuthenticationState.h"
#include "app/Plugins/Onboarding/Sign/Scripts/SignState.h"
#include "app/Plugins/Programmes/Scripts/Classroom.h"
#include "app/Plugins/Programmes/Scripts/ProgrammeData.h"
#include "app/Plugins/Programmes/Scripts/Teacher.h"
#include "app/Plugins/Programmes/Scripts/ThemeData.h"
#include "app/Plugins/StudentArea/Home/Scripts/HomeState.h"
#include "app/Plugins/StudentArea/Home/Scripts/ModuleWrapper.h"
#include "app/Plugins/StudentArea/Home/Scripts/ThemeWrapperBis.h"
#include "app/Plugins/StudentArea/Profile/Scripts/ProfileState.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/ClassOverview/ClassOverviewSubview.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/ClassOverview/ProgrammeOverview.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/DashboardState.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/UI/Scripts/SproutInputField.h"
#include "app/Scripts/Constants.h"
#include "app/Scripts/GameGenericData.h"
#include "app/Scripts/StateController.h"
#include "app/Scripts/Wiring/LoadingController.h"
#include "app/Scripts/Wiring/PersistentScene.h"
#include "cloud/Database/Database.h"
#include "engine/Core/Loop.h"
#include "engine/Core/Scene.h"
#include "engine/Host/TestHost.h"
#include "engine/Platform/DataFolder.h"
#include "engine/Platform/Device.h"
#include "engine/Platform/Settings.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Label.h"
#include "tests/support/GridReading.h"
#include "tests/support/LocalizationScope.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MainThreadWait.h"
#include "tests/support/RealTimeWait.h"
#include "tests/support/ScreenPictures.h"

namespace Testing {

// The devices of a school on a journey: each launch is the whole application started as its users
// start it, on a device's data folder (settings, signed-in session, mail outbox) and the school's
// shared store, driven through the test host as a teacher or a child would.
class SchoolJourney : public ::testing::Test {
protected:
    using Strings = std::vector<std::string>;
    using EndLevelState = Sprout::Levels::EndLevelSpace::EndLevelState;
    using PreviewLevelState = Sprout::Levels::PreviewLevelSpace::PreviewLevelState;

    SchoolJourney() { Engine::Device::SetLanguageOverride(Engine::SystemLanguage::English); }
    ~SchoolJourney() override
    {
        Close();
        Engine::Device::SetLanguageOverride(std::nullopt);
    }

    // A start of the application on the device of that data folder, on the store of that
    // connection text.
    void Launch(const std::string& deviceFolder, const std::string& database)
    {
        Close();
        Engine::DataFolder::SetPath(deviceFolder);
        Engine::Settings::SetInt(Sprout::LoadingController::SkippedInitialDownloadKey, 1);
        std::string error;
        cloud = Sprout::CloudConnection::Open(database, error);
        ASSERT_NE(cloud, nullptr) << error;
        Sprout::Localization::ResetForTests();
        app = std::make_unique<Sprout::PersistentScene>(Sprout::PersistentScene::StartUp{});
        app->Canvas().SetScreenSize(1080, 1920);
        host = std::make_unique<Engine::TestHost>(app->Canvas(), 0.05f);
    }
    // The application closed, as at the end of a launch; a fixture that removes the store's
    // folder closes first.
    void Close()
    {
        host.reset();
        app.reset();
        cloud.reset();
        Engine::Loop::Reset();
    }
    bool WaitFor(const std::function<bool()>& condition) { return StepUntilReal(*host, condition); }
    template <class T>
    bool Shows() const
    {
        const Sprout::State* shown = app->Controller().ActiveState();
        return shown && typeid(*shown) == typeid(T);
    }
    template <class T>
    T* Shown() const
    {
        return Shows<T>() ? static_cast<T*>(app->Controller().ActiveState()) : nullptr;
    }
    // The screen of that type, once on show; the test stops when it does not come.
    template <class T>
    T& Reach()
    {
        if (!WaitFor([&] { return Shows<T>(); }))
            throw std::runtime_error(std::string("never shown: ") + typeid(T).name() + ", on show: " +
                                     (app->Controller().ActiveState() ? typeid(*app->Controller().ActiveState()).name() : "none") +
                                     ", popup: " + ::testing::PrintToString(PopupTexts()));
        return *Shown<T>();
    }
    template <class T>
    T* LiveWith(const std::function<bool(T&)>& match) const
    {
        for (Engine::SceneObject* root : app->Scene().Roots())
            for (T* component : root->GetComponentsInChildren<T>(false))
                if (!component->Object().IsBeingDestroyed() && match(*component))
                    return component;
        return nullptr;
    }

    Engine::SceneObject* PopupCanvas() const { return app->Canvas().Object().FindChild("PopupCanvas"); }
    bool PopupOnShow() const { return PopupCanvas()->ActiveInHierarchy(); }
    // A button of the popup on show that takes a tap (the popup has faded in), by its caption.
    Sprout::SproutButton* PopupButton(const std::string& caption) const
    {
        for (Sprout::SproutButton* button : PopupCanvas()->GetComponentsInChildren<Sprout::SproutButton>()) {
            if (button->Object().ActiveInHierarchy() && button->IsInteractable() && button->Text && button->Text->Text() == caption)
                return button;
        }
        return nullptr;
    }
    bool WaitForPopupButton(const std::string& caption)
    {
        return WaitFor([&] { return PopupButton(caption) != nullptr; });
    }
    void TapPopup(const std::string& caption)
    {
        ASSERT_TRUE(WaitForPopupButton(caption)) << caption << " not among " << ::testing::PrintToString(PopupTexts());
        EXPECT_TRUE(host->Tap(PopupButton(caption)->Object())) << caption;
        host->Step();
    }
    // A row of the popup by its text (a student's entry).
    void TapPopupText(const std::string& text)
    {
        for (Engine::Label* label : PopupCanvas()->GetComponentsInChildren<Engine::Label>()) {
            if (label->Object().ActiveInHierarchy() && label->Text() == text) {
                host->Tap(label->Object());
                host->Step();
                return;
            }
        }
        ADD_FAILURE() << text << " is not on show";
    }
    // Whether the popup on show comes to hold that text.
    bool PopupSays(const std::string& text)
    {
        return WaitFor([&] {
            const Strings texts = PopupTexts();
            return std::find(texts.begin(), texts.end(), text) != texts.end();
        });
    }
    // Every label the popup on show holds, in order.
    Strings PopupTexts() const
    {
        Strings texts;
        for (Engine::Label* label : PopupCanvas()->GetComponentsInChildren<Engine::Label>()) {
            if (label->Object().ActiveInHierarchy() && !label->Text().empty())
                texts.push_back(label->Text());
        }
        return texts;
    }
    void TypeInto(const std::string& field, const std::string& text)
    {
        ASSERT_TRUE(host->Tap(field)) << field;
        host->Type(text);
    }
    // The popup's text field (the code, the reset address).
    void TypeIntoPopup(const std::string& text)
    {
        Sprout::SproutInputField* field = nullptr;
        for (Sprout::SproutInputField* candidate : PopupCanvas()->GetComponentsInChildren<Sprout::SproutInputField>()) {
            if (candidate->Object().ActiveInHierarchy())
                field = candidate;
        }
        ASSERT_NE(field, nullptr);
        host->Tap(field->Object());
        host->Type(text);
    }
    void Slide() { host->StepSeconds(Sprout::StateController::TRANSITION_TIME + 0.1f); }
    // This step in every screen shape, to be looked at (ScreenPictures), with nothing cut or covered.
    void Picture(const std::string& name)
    {
        EXPECT_EQ(ScreenPictures(*host, app->Canvas(), "journey-" + name), std::vector<std::string>{}) << name;
    }
    static std::string Text(const char* key) { return Sprout::Localization::GetString(key); }
    static std::string Upper(const char* key) { return Sprout::Localization::GetStringToUpper(key); }

    Cloud::Map Read(Cloud::DocumentReference document)
    {
        auto read = document.Get();
        EXPECT_TRUE(DrainMainThreadUntil([&] { return read.IsDone(); }));
        return read.IsCompleted() && read.Result().Exists() ? read.Result().Fields() : Cloud::Map{};
    }
    static Cloud::DocumentReference Doc(const std::string& collection, const std::string& id)
    {
        return Sprout::CloudClients::Database()->Collection(collection).Document(id);
    }
    static std::string TextField(const Cloud::Map& fields, const std::string& key)
    {
        const auto found = fields.find(key);
        return found != fields.end() && found->second.Type() == Cloud::ValueType::String ? *found->second.AsString() : std::string();
    }
    // The navigation bar's title of a level's screen.
    static std::string Title(const Sprout::LevelState& state) { return state._navigationBar->_title->Text(); }
    // A module document of a student of the class, in the first programme.
    static Cloud::DocumentReference ModuleDocument(const std::string& code, const std::string& student, const std::string& theme,
                                                   const std::string& module, const std::string& programme = "programme01")
    {
        using Db = Sprout::Constants::Database;
        return Doc(Db::CLASSROOMS_REF, code)
            .Collection(Db::STUDENTS_REF).Document(student)
            .Collection(Db::PROGRAMMES_REF).Document(programme)
            .Collection(Db::THEMES_REF).Document(theme)
            .Collection(Db::MODULES_REF).Document(module);
    }

    void Write(Cloud::DocumentReference document, const Cloud::Map& fields)
    {
        auto written = document.Set(fields);
        ASSERT_TRUE(DrainMainThreadUntil([&] { return written.IsDone(); }));
    }
    // What a teacher's side has made, written straight into the store: a class with that code,
    // Lina Roux (feminine) in it, and the first programme offered.
    void ClassWithLina(const std::string& code)
    {
        using Db = Sprout::Constants::Database;
        Write(Doc(Db::CLASSROOMS_REF, code), {{"id", Cloud::Value(code)}, {"name", Cloud::Value("CE1 Blue")},
                                              {"level", Cloud::Value("CE1")}, {"teacher_id", Cloud::Value("teacher-1")}});
        Write(Doc(Db::CLASSROOMS_REF, code).Collection(Db::STUDENTS_REF).Document("s1"),
              {{"name", Cloud::Value("Lina")}, {"surname", Cloud::Value("Roux")}, {"grammatical_gender", Cloud::Value("feminine")},
               {"id", Cloud::Value("s1")}});
        Write(Sprout::CloudClients::Database()->Collection(Db::APP_DATA_REF).Document(Engine::Device::PlatformName()),
              {{"programs", Cloud::Value("P01")}});
    }

    // As the settings' sign-out does: the hidden screens go with the teacher.
    void SignOut()
    {
        bool nobody = false;
        auto announced = app->Channels().DatabaseListenerEventChannel.OnTeacherSet.Subscribe(
            [&](const std::shared_ptr<Sprout::Teacher>& teacher) { nobody = nobody || !teacher; });
        Sprout::CloudHelper::SignOut();
        app->Channels().StateEventChannel.SetState<Sprout::AuthenticationState>(Sprout::Animation::None);
        app->Channels().StateEventChannel.ClearPool();
        ASSERT_TRUE(WaitFor([&] { return nobody; })) << "the start-up routing runs again for nobody";
    }
    // The role choice, once the loading screen has gone.
    void WaitForRoleChoice()
    {
        ASSERT_TRUE(WaitFor([&] {
            const Sprout::LoadingController* loading = app->Scene().FindObjectOfType<Sprout::LoadingController>(true);
            return Shows<Sprout::AuthenticationState>() && loading && !loading->IsShown();
        }));
    }
    void ToSignIn()
    {
        WaitForRoleChoice();
        ASSERT_TRUE(host->Tap("TeacherButton"));
        Slide();
        ASSERT_TRUE(Shows<Sprout::SignState>());
    }
    // The teacher signs up with their first class, and reads the dashboard's word on adding children.
    void SignUp()
    {
        ToSignIn();
        ASSERT_TRUE(host->Tap("SignInSubview/Content/SignUpButton"));
        Slide();
        TypeInto("SignUpSubview/Content/TeacherName", "Claire");
        TypeInto("SignUpSubview/Content/Email", "Claire.Dupont@Ecole.fr");
        TypeInto("SignUpSubview/Content/Password", "sunflower");
        TypeInto("SignUpSubview/Content/ConfirmPassword", "sunflower");
        TypeInto("SignUpSubview/Content/ClassName", "CE1 Blue");
        ASSERT_TRUE(host->Tap("SignUpSubview/Content/ClassLevel"));
        host->Step();
        ASSERT_TRUE(host->Tap("Option 1"));
        host->Step();
        Picture("01-sign-up-filled");
        ASSERT_TRUE(host->Tap("SignUpSubview/Content/SignUpButton"));
        host->Step();
        Picture("02-sign-up-waiting");
        ASSERT_TRUE(WaitFor([&] {
            const Sprout::DashboardState* dashboard = Shown<Sprout::DashboardState>();
            return dashboard && dashboard->Teacher && dashboard->Teacher->Classrooms.size() == 1;
        }));
        // The new class is on show, and it has no student yet: the dashboard says how to add them.
        ASSERT_TRUE(WaitFor([&] { return PopupButton("OK") != nullptr && Shown<Sprout::DashboardState>()->Classroom; }));
        EXPECT_EQ(Shown<Sprout::DashboardState>()->Classroom->Name, "CE1 Blue");
        ASSERT_TRUE(host->Tap(PopupButton("OK")->Object()));
        ASSERT_TRUE(WaitFor([&] { return !PopupOnShow(); }));
    }
    // The dashboard's class grid, and its chips read as letters.
    Sprout::ProgrammeOverview* Grid() const
    {
        const Sprout::DashboardState* dashboard = Shown<Sprout::DashboardState>();
        return dashboard ? dashboard->_view->_classOverviewSubview->ProgrammeOverview() : nullptr;
    }
    Strings Progress() const { return Grid() ? GridReading::Progress(*Grid()) : Strings{}; }
    // A child's row of the grid for the shipped programme: these letters for its first modules,
    // then its other modules not done, however many themes it ships.
    static std::string Row(const std::string& firstModules)
    {
        std::size_t modules = 0;
        if (auto programme = Sprout::GameGenericData::GetProgramData("P01"))
            for (const auto& theme : programme->ThemesData)
                modules += theme->ModulesData.size();
        return firstModules + std::string(modules > firstModules.size() ? modules - firstModules.size() : 0, 'N');
    }
    // The dashboard's add-student popup, filled and sent.
    void AddStudent(const std::string& name, const std::string& surname)
    {
        ASSERT_TRUE(host->Tap(Shown<Sprout::DashboardState>()->_navigationBar->_rightButton->Object()));
        host->Step(2); // the popup takes touches a frame after it shows
        std::vector<Sprout::SproutInputField*> fields;
        for (Sprout::SproutInputField* field : PopupCanvas()->GetComponentsInChildren<Sprout::SproutInputField>())
            fields.push_back(field);
        ASSERT_EQ(fields.size(), 2u);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            host->Tap(fields[i]->Object());
            host->Type(i == 0 ? name : surname);
        }
        TapPopup(Upper("add"));
        ASSERT_TRUE(WaitFor([&] { return !PopupOnShow(); }));
    }

    // On a child's device, from the role choice to the home as that child of the class.
    void JoinClass(const std::string& code, const std::string& who)
    {
        WaitForRoleChoice();
        ASSERT_TRUE(host->Tap("StudentButton"));
        host->Step();
        TypeIntoPopup(code);
        TapPopup(Upper("validate"));
        ASSERT_TRUE(WaitForPopupButton(Upper("refresh")));
        host->Step(2); // the list is laid out before a row is tapped
        TapPopupText(who);
        TapPopup(Upper("yes"));
        // The home sends a child without an avatar to make one, then the home tab brings them back.
        ASSERT_TRUE(WaitForPopupButton(Upper("compris")));
        ASSERT_NO_FATAL_FAILURE(MakeAvatar());
        ASSERT_TRUE(host->Tap("StudentTabBar/Tab1"));
        Slide();
        ASSERT_TRUE(Shows<Sprout::HomeState>());
    }
    // From the popup that asks a child for their avatar, through the designer, picking the second
    // hairstyle, to the profile where the designer closes; a picture of the hair step when named.
    void MakeAvatar(const std::string& picture = {})
    {
        TapPopup(Upper("compris"));
        Slide();
        ASSERT_TRUE(Shows<Sprout::Avatar::AvatarDesignerState>());
        ASSERT_TRUE(host->Tap("DesignerSubview/Buttons/ContinueButton"));
        host->StepSeconds(0.5f);
        const auto& hair = Shown<Sprout::Avatar::AvatarDesignerState>()->_view->DesignerSubview()->_choicesView->Choices();
        ASSERT_GT(hair.size(), 1u);
        ASSERT_TRUE(host->Tap(hair.at(1)->Object()));
        if (!picture.empty())
            Picture(picture);
        for (int step = 1; step < Sprout::Avatar::DesignerController::StepCount; ++step)
            ASSERT_TRUE(host->Tap("DesignerSubview/Buttons/ContinueButton"));
        Slide();
        ASSERT_TRUE(Shows<Sprout::ProfileState>());
        EXPECT_FALSE(PopupOnShow()) << "the avatar is saved";
    }
    // From the home: the theme's tile, then the module's entry.
    void OpenModule(const std::string& theme, const std::string& module)
    {
        auto* tile = LiveWith<Sprout::ThemeWrapperBis>([&](Sprout::ThemeWrapperBis& t) { return t._moduleTitle->Text() == theme; });
        ASSERT_NE(tile, nullptr) << theme;
        // A theme further down the home is scrolled to first, as a child would.
        if (auto* scroll = tile->Object().GetComponentInParent<Engine::ScrollRect>()) {
            scroll->ScrollToShow(tile->Object().Rect());
            host->StepSeconds(0.5f);
        }
        ASSERT_TRUE(host->Tap(tile->Object()));
        host->Step();
        auto* entry = LiveWith<Sprout::StudentArea::ModuleWrapper>(
            [&](Sprout::StudentArea::ModuleWrapper& e) { return e._title->Text() == module; });
        ASSERT_NE(entry, nullptr) << module;
        ASSERT_TRUE(host->Tap(entry->Object()));
        host->Step();
    }
    // From the home, the first module of the catalogue through its End level and back home.
    void PlayFirstModule()
    {
        ASSERT_NO_FATAL_FAILURE(OpenModule("Naming feelings", "Happy and sad"));
        TapPopup(Text("continue")); // the module's information popup
        Slide();

        for (int page = 1; page <= 3; ++page) {
            ASSERT_TRUE(WaitFor([&] { return Shows<PreviewLevelState>(); })) << "page " << page;
            if (page == 1)
                Picture("module-1-first-preview");
            ASSERT_TRUE(host->Tap(Shown<PreviewLevelState>()->_view->_continueButton->Object()));
            Slide();
        }
        PlayEndLevel("module-2-end-tree");
    }
    // The End level: the tree, the statistics and the popup, back to the home.
    void PlayEndLevel(const std::string& picture)
    {
        ASSERT_TRUE(WaitFor([&] { return Shows<EndLevelState>(); }));
        EndLevelState* end = Shown<EndLevelState>();
        Picture(picture);
        ASSERT_TRUE(host->Tap(end->_view->_treeSubview->_continueButton->Object()));
        host->StepSeconds(3.5f);
        ASSERT_TRUE(host->Tap(end->_view->_statsSubview->_continueButton->Object()));
        host->Step(2);
        TapPopup(Upper("continue"));
        Slide();
        ASSERT_TRUE(WaitFor([&] { return Shows<Sprout::HomeState>(); }));
    }

    LocalizationScope texts;
    LogCapture log;
    std::unique_ptr<Sprout::CloudConnection> cloud;
    std::unique_ptr<Sprout::PersistentScene> app;
    std::unique_ptr<Engine::TestHost> host;
};

} // namespace Testing
