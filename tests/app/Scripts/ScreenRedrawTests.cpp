/*
 * Drives the screens with taps, drags and typing, and compares the partly redrawn picture with a
 * whole drawing as frames pass. A test first brings a screen up by its name, by building a module
 * or by a tab bar request, then lets time run through Frames, Drag and Scroll, which compare as
 * they go. The label handed to them gets a frame or step number added, so a failure tells at which
 * moment the two pictures parted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Database/Scripts/CloudClassroomData.h"
#include "app/Plugins/Database/Scripts/CloudClients.h"
#include "app/Plugins/Database/Scripts/CloudStudentData.h"
#include "app/Plugins/Database/Scripts/CloudTeacherData.h"
#include "app/Plugins/Levels/YNLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/YNLevel/Scripts/YNLevelState.h"
#include "app/Plugins/Levels/YNLevel/Scripts/YNLevelView.h"
#include "app/Plugins/Programmes/Scripts/Teacher.h"
#include "app/Plugins/Programmes/Scripts/TeacherFactory.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Scripts/Animation.h"
#include "app/Scripts/Development/ModulePlayer.h"
#include "app/Scripts/State.h"
#include "app/Scripts/StateController.h"
#include "cloud/Database/Database.h"
#include "cloud/Database/Sqlite/SqliteBackend.h"
#include "engine/Core/Scene.h"
#include "engine/Core/SceneObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/ScrollRect.h"
#include "tests/support/AppSceneTest.h"
#include "tests/support/RedrawCheck.h"

namespace {

using namespace Sprout;

// The application's own screens as their users drive them, with the shipped texts, at phone
// size: after every frame, the picture redrawn only where something changed must be the picture
// a whole drawing makes.
class ScreenRedrawTest : public Testing::AppSceneTest {
protected:
    // Members are initialised before this body runs, so the address of the database can be handed
    // out here. The size is set before the step, so that this frame already works with 540 by 960.
    ScreenRedrawTest()
    {
        texts.UseShipped();
        CloudClients::Set(&database, nullptr, nullptr);
        app->Canvas().SetScreenSize(540, 960);
        host->Step();
    }
    // The clients hold a pointer to a member, so they are cleared in this body, before the member
    // is destroyed and before the next test sets its own.
    ~ScreenRedrawTest() override { CloudClients::Clear(); }

    // Steps that many frames, checking the picture after each.
    void Frames(int count, const std::string& what)
    {
        for (int frame = 0; frame < count; ++frame) {
            host->Step();
            EXPECT_TRUE(Testing::DrawnAsAWhole(host->GetRenderer(), app->Canvas(), what + " " + std::to_string(frame)));
        }
    }
    // Drags from one canvas point to another a frame at a time, checking each frame.
    void Drag(Engine::Vector2 from, Engine::Vector2 to, const std::string& what)
    {
        host->PressAt(from);
        // Step 0 is left out because the press is already at the start. A drag of 500 units moves
        // about 83 units a step, and step 6 gives exactly 1, so the pointer is at the end point
        // before it is released.
        for (int step = 1; step <= 6; ++step) {
            host->MoveTo(Engine::Vector2::Lerp(from, to, static_cast<float>(step) / 6.0f));
            EXPECT_TRUE(Testing::DrawnAsAWhole(host->GetRenderer(), app->Canvas(), what + " " + std::to_string(step)));
        }
        host->ReleaseAt(to);
        // Movement that goes on after the release is compared too.
        Frames(10, what + " released");
    }
    // A fatal assertion needs a void function and ends only that function, so the calling test
    // goes on to its own assertions.
    void PlayModule(const char* prefix)
    {
        std::string error;
        ASSERT_NE(Development::ModulePlayer::Build(app->Scene(), app->Channels(), prefix, error), nullptr) << error;
    }
    // Gives null while no state is active, so callers assert on the result before they use it.
    Engine::SceneObject* Screen() const
    {
        State* state = app->Controller().ActiveState();
        return state ? &state->RectTransform().Object() : nullptr;
    }
    void Scroll(Engine::SceneObject& screen, const std::string& what)
    {
        Engine::ScrollRect* scroll = screen.GetComponentInChildren<Engine::ScrollRect>();
        ASSERT_NE(scroll, nullptr) << what;
        // Taken once, from the scroll view and not from its content, so both drags start at the
        // same point however far the first one moved the content.
        const Engine::Vector2 middle = host->CenterOf(scroll->Object());
        Drag(middle, middle + Engine::Vector2{0, 500}, what + " scrolled down");
        Drag(middle, middle - Engine::Vector2{0, 300}, what + " scrolled back");
    }

    // The folder comes from the base class, so it exists before the database is opened in it and
    // outlives this member.
    Cloud::Database database{std::make_shared<Cloud::SqliteBackend>(Cloud::SqliteSettings{dataFolder.Path() + "/cloud.db"})};
};

TEST_F(ScreenRedrawTest, TheWidgetGallery)
{
    ASSERT_TRUE(app->ShowScreen("WidgetGallery"));
    Frames(3, "shown");
    Engine::SceneObject* gallery = app->Scene().Find("WidgetGallery");
    ASSERT_NE(gallery, nullptr);
    Engine::SceneObject* button = gallery->FindChild("ScrollView/Content/SproutButton");
    ASSERT_NE(button, nullptr);
    host->PressAt(host->CenterOf(*button));
    Frames(4, "a button held");
    host->ReleaseAt(host->CenterOf(*button));
    Frames(4, "a button let go");
    Engine::SceneObject* field = gallery->FindChild("ScrollView/Content/SproutInputField");
    ASSERT_NE(field, nullptr);
    // The tap comes before the typing so that the field has the focus when the text arrives.
    ASSERT_TRUE(host->Tap(*field));
    host->Type("Zoé");
    // At 0.05 s a frame this is 1.5 s without input, so changes that come from time alone are
    // compared as well.
    Frames(30, "typed, the caret blinking");
    Scroll(*gallery, "the gallery");
}

TEST_F(ScreenRedrawTest, ThePopupGallery)
{
    ASSERT_TRUE(app->ShowScreen("PopupGallery"));
    Frames(2, "shown");
    for (const char* name : {"Message", "Points", "Right answer", "Loading", "Students", "Picker", "Help"}) {
        Engine::SceneObject* button = app->Scene().Find(std::string("PopupGallery/ScrollView/Content/") + name);
        ASSERT_NE(button, nullptr) << name;
        button->GetComponent<SproutButton>()->Press();
        Frames(12, std::string("the popup ") + name);
        // These 2.5 s pass without a comparison in between; the check below looks only at the
        // picture they end in, before the next popup is opened.
        host->StepSeconds(2.5f);
        EXPECT_TRUE(Testing::DrawnAsAWhole(host->GetRenderer(), app->Canvas(), std::string("after the popup ") + name));
    }
}

TEST_F(ScreenRedrawTest, AStudentsHomeAndTheSlideIntoAModule)
{
    PlayModule("P01_T01_M01");
    Frames(10, "the first level");
    app->Channels().TabBarEventChannel.RequestStudentTab1(Animation::Classic);
    // A slide takes 0.35 s and a frame 0.05 s, so about 7 of these 12 frames show the movement and
    // the others the screen at rest, where the scrolling starts.
    Frames(12, "sliding to the home");
    ASSERT_NE(Screen(), nullptr);
    Scroll(*Screen(), "the home");
}

TEST_F(ScreenRedrawTest, AYesNoLevelAnswered)
{
    PlayModule("P01_T01_M02");
    Frames(10, "the level");
    auto* level = dynamic_cast<Levels::YNLevelSpace::YNLevelState*>(app->Controller().ActiveState());
    ASSERT_NE(level, nullptr);
    const Levels::YNLevelSpace::GameSubview& game = *level->_view->_gameSubview;
    // The level shows its answers either as text or as icons, and the flag picks the yes button of
    // the form in use.
    ASSERT_TRUE(host->Tap(game.isTextButtonShow ? game._yesTextButton->Object() : game._yesIconButton->Object()));
    Frames(20, "answered yes");
}

TEST_F(ScreenRedrawTest, TheDashboardOfAClassOf25)
{
    PlayModule("P01_T01_M01");
    host->Step();
    auto teacher = std::make_shared<CloudTeacherData>("teacher-1", Cloud::Map{{"name", "Claire"}});
    auto classroom = std::make_shared<CloudClassroomData>("K7P2Q", Cloud::Map{{"name", "Blue class"}, {"level", "CE1"}});
    // The records are linked both ways, child to parent and parent to child, before the factory
    // builds the model from the teacher at the top.
    classroom->CloudParentData = teacher;
    teacher->CloudClassroomsData.push_back(classroom);
    for (int s = 0; s < 25; ++s) {
        // Ids run from student-0 to student-24, while the names run from Child 1 to Child 25.
        auto student = std::make_shared<CloudStudentData>("student-" + std::to_string(s),
                                                          Cloud::Map{{"name", "Child " + std::to_string(s + 1)}, {"surname", "Martin"}});
        student->CloudParentData = classroom;
        classroom->CloudStudentsData.push_back(student);
    }
    const std::shared_ptr<Teacher> model = TeacherFactory::Create(teacher);
    // The teacher is announced before the tab is requested, so the dashboard has a class to draw
    // when it slides in.
    app->Channels().DatabaseListenerEventChannel.TeacherSet(model);
    app->Channels().TabBarEventChannel.RequestTeacherTab1(Animation::Classic);
    Frames(12, "sliding to the dashboard");
    ASSERT_NE(Screen(), nullptr);
    Scroll(*Screen(), "the dashboard");
}

} // namespace
