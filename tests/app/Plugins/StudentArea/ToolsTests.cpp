#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationButton.h"
#include "app/Plugins/StudentArea/Tools/Homework/HomeworkToolState.h"
#include "app/Plugins/StudentArea/Tools/Scripts/ToolCell.h"
#include "app/Plugins/StudentArea/Tools/Scripts/ToolsOverviewSubview.h"
#include "app/Plugins/StudentArea/Tools/Scripts/ToolsState.h"
#include "app/Plugins/TabBar/Scripts/StudentTabBar.h"
#include "app/Plugins/TabBar/Scripts/TabBarButton.h"
#include "app/Plugins/TabBar/Scripts/TeacherTabBar.h"
#include "app/Scripts/AppData.h"
#include "app/Scripts/Wiring/AppDataReader.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "tests/support/LevelSceneTest.h"
#include "tests/support/ScreenPictures.h"

namespace {

using namespace Sprout;
using namespace Sprout::StudentArea;
using Strings = std::vector<std::string>;

// A child's device with the shipped catalogue and texts: Lina of the class ABCDE on her home,
// the student tab bar below.
class ToolsTest : public Testing::LevelSceneTest {
protected:
    ToolsTest()
    {
        localization.UseShipped();
        Install(AppDataReader::Load("AppData.json"), "P01");
        Document(StudentPath).Set({{"name", "Lina"}, {"is_avatar_created", true}});
        Settle();
        auto classroomRecord = std::make_shared<CloudClassroomData>("ABCDE", Cloud::Map{{"level", "CE1"}});
        auto studentRecord = std::make_shared<CloudStudentData>("s1", Read(StudentPath));
        studentRecord->CloudParentData = classroomRecord;
        classroomRecord->CloudStudentsData.push_back(studentRecord);
        BuildFrom(classroomRecord);
        app->Channels().StudentEventChannel.StudentChanged(student);
        app->Channels().TabBarEventChannel.RequestStudentTab1(Animation::None);
        Slide();
    }

    void OpenTools()
    {
        auto* bar = app->Scene().FindObjectOfType<StudentTabBar>(true);
        ASSERT_TRUE(host->Tap(bar->_tab2->Object()));
        Slide();
        tools = OnShowAs<ToolsState>();
        ASSERT_NE(tools, nullptr);
    }
    ToolCell& HomeworkCell() const { return *static_cast<ToolsView*>(tools->View())->_toolsOverviewSubview->_homeWorkCell; }
    void Picture(const std::string& name)
    {
        EXPECT_EQ(Testing::ScreenPictures(*host, app->Canvas(), name), Strings{}) << name;
    }

    ToolsState* tools = nullptr;
};

TEST_F(ToolsTest, TheToolsListTheHomeworkTimerInTheApplicationsColourAndOpenIt)
{
    OpenTools();
    EXPECT_EQ(tools->Student, student);
    EXPECT_EQ(tools->_navigationBar->_title->Text(), "TOOLS");
    EXPECT_EQ(HomeworkCell()._text->Text(), "HOMEWORK TIMER");
    EXPECT_EQ(tools->View()->_backgroundImage->GetColor(), appData->_backgroundColor);
    Picture("tools");

    // A new colour in the application data reaches the pooled screen the next time the tab opens.
    appData->_backgroundColor = Engine::Color::FromHex("#E3F2FD");
    ASSERT_TRUE(host->Tap(app->Scene().FindObjectOfType<StudentTabBar>(true)->_tab1->Object()));
    Slide();
    OpenTools();
    EXPECT_EQ(tools->View()->_backgroundImage->GetColor(), Engine::Color::FromHex("#E3F2FD"));

    Localization::SetCurrentLanguage(Engine::SystemLanguage::French);
    host->Step();
    EXPECT_EQ(HomeworkCell()._text->Text(), "MINUTEUR DES DEVOIRS");
    Localization::SetCurrentLanguage(Engine::SystemLanguage::English);
    host->Step();

    ASSERT_TRUE(host->Tap(HomeworkCell().Object()));
    Slide();
    auto* homework = OnShowAs<HomeworkToolState>();
    ASSERT_NE(homework, nullptr);
    EXPECT_EQ(homework->Student, student);
    EXPECT_FALSE(app->Scene().FindObjectOfType<StudentTabBar>(true)->Object().ActiveInHierarchy()) << "the timer covers the tab bars";
}

} // namespace
