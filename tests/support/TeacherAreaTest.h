#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Database/Scripts/ClassroomFetcher.h"
#include "app/Plugins/Database/Scripts/CloudTeacherData.h"
#include "app/Plugins/Programmes/Scripts/Classroom.h"
#include "app/Plugins/TabBar/Scripts/TabBarButton.h"
#include "app/Plugins/TabBar/Scripts/TeacherTabBar.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/DashboardState.h"
#include "app/Plugins/TeacherArea/Shared/Scripts/ModuleWrapper.h"
#include "app/Scripts/Wiring/AppDataReader.h"
#include "engine/UI/Label.h"
#include "tests/support/LevelSceneTest.h"
#include "tests/support/ScreenPictures.h"

namespace Testing {

// A teacher's device on the real embedded database (LevelSceneTest): the teacher t1's classrooms
// written by the test, read as the loader reads them, the dashboard on show and the teacher tab
// bar to move between the teacher's screens.
class TeacherAreaTest : public LevelSceneTest {
protected:
    // The shipped catalogue and texts, in English and French, with the programmes offered.
    void UseShippedCatalogue(const std::string& programList = "P01")
    {
        localization.UseShipped();
        Install(Sprout::AppDataReader::Load("AppData.json"), programList);
    }
    // The teacher's document and a classroom of that code, name and class level.
    void WriteTeacher() { Document("teachers/t1").Set({{"id", "t1"}, {"name", "Ms Rivera"}}); }
    void WriteClassroom(const std::string& code, const std::string& name, const std::string& level)
    {
        Document("classrooms/" + code).Set({{"id", code}, {"name", name}, {"level", level}, {"teacher_id", "t1"}});
    }

    // The teacher's classrooms read as the loader reads them, and the dashboard on show, its
    // first popup (an empty or missing classroom's) answered.
    void SignIn()
    {
        Settle();
        auto fetcher = std::make_shared<Sprout::ClassroomsFetcher>(Sprout::FetchProgress::Silent);
        Sprout::ClassroomsFetcher::Records records;
        bool loaded = false;
        auto subscription = fetcher->OnClassroomsLoaded.Subscribe([&](const Sprout::ClassroomsFetcher::Records& read) {
            records = read;
            loaded = true;
        });
        fetcher->FetchClassrooms("t1");
        ASSERT_TRUE(DrainUntil([&] { return loaded; }));
        auto record = std::make_shared<Sprout::CloudTeacherData>("t1", Read("teachers/t1"));
        for (const auto& classroom : records) {
            classroom->CloudParentData = record;
            record->CloudClassroomsData.push_back(classroom);
        }
        teacher = Sprout::TeacherFactory::Create(record);
        Settle();
        app->Channels().DatabaseListenerEventChannel.TeacherSet(teacher);
        app->Channels().TabBarEventChannel.RequestTeacherTab1(Sprout::Animation::None);
        host->StepSeconds(0.5f);
        dashboard = OnShowAs<Sprout::DashboardState>();
        ASSERT_NE(dashboard, nullptr);
        DismissPopup();
    }
    void DismissPopup()
    {
        if (PopupShown()) {
            ASSERT_TRUE(TapCaption(Sprout::Localization::GetStringToUpper("okay")));
            host->StepSeconds(0.5f);
        }
    }
    std::shared_ptr<Sprout::Classroom> ClassroomNamed(const std::string& name) const
    {
        for (const auto& classroom : teacher->Classrooms) {
            if (classroom->Name == name)
                return classroom;
        }
        return nullptr;
    }
    // The dashboard puts that classroom on show, as the teacher's choice in its list does.
    void ChooseClassroom(const std::string& name)
    {
        OpenTab(&Sprout::TeacherTabBar::_tab1);
        dashboard->ClassOverview()->ClassroomChanged(ClassroomNamed(name));
        host->Step();
    }

    void OpenTab(Sprout::TabBarButton* Sprout::TeacherTabBar::*tab)
    {
        auto* bar = app->Scene().FindObjectOfType<Sprout::TeacherTabBar>(true);
        ASSERT_TRUE(host->Tap((bar->*tab)->Object()));
        Slide();
        DismissPopup();
    }

    // The module chip with that name under the object.
    static Sprout::TeacherArea::ModuleWrapper* ChipIn(Engine::SceneObject& root, const std::string& moduleName)
    {
        for (auto* chip : root.GetComponentsInChildren<Sprout::TeacherArea::ModuleWrapper>()) {
            if (chip->Text() && chip->Text()->Text() == moduleName)
                return chip;
        }
        return nullptr;
    }
    void TapChipIn(Engine::SceneObject& root, const std::string& moduleName)
    {
        Sprout::TeacherArea::ModuleWrapper* chip = ChipIn(root, moduleName);
        ASSERT_NE(chip, nullptr) << moduleName;
        // A chip below the tab bar is brought up by the mouse wheel over the list, one past the
        // right edge by dragging its row, as a finger would.
        if (const float y = host->CenterOf(chip->Object()).y; y < 600) {
            host->ScrollAt({540, 960}, {0, 960 - y});
            host->StepSeconds(1);
        }
        const Engine::Vector2 center = host->CenterOf(chip->Object());
        if (center.x > 960) {
            host->Drag({900, center.y}, {900 - (center.x - 540), center.y});
            host->StepSeconds(1);
        }
        EXPECT_TRUE(host->Tap(chip->Object())) << moduleName;
        host->Step();
    }

    // The screen on show in every shape, sprout-<name>-..., with nothing cut or covered.
    void Picture(const std::string& name)
    {
        EXPECT_EQ(ScreenPictures(*host, app->Canvas(), name), std::vector<std::string>{}) << name;
    }

    Sprout::DashboardState* dashboard = nullptr;
};

} // namespace Testing
