#include <gtest/gtest.h>

#include <memory>

#include "app/Plugins/Database/Scripts/CloudHelper.h"
#include "app/Scripts/Constants.h"
#include "app/Scripts/Wiring/LoadingController.h"
#include "app/Scripts/Wiring/PersistentScene.h"
#include "cloud/Database/FaultInjectingBackend.h"
#include "engine/Core/Loop.h"
#include "engine/Host/TestHost.h"
#include "engine/Platform/Settings.h"
#include "engine/UI/Canvas.h"
#include "tests/support/RealTimeWait.h"
#include "tests/support/SampleTree.h"

namespace {

using namespace Sprout;
using Keys = Constants::StoredSettings;

// The start-up of a device that remembers a student, on the real database behind the fault
// injector, with its routing after every load.
class StoredStudentTest : public Testing::SampleTree {
protected:
    StoredStudentTest()
    {
        WriteTree("teacher-1");
        Engine::Settings::SetInt(LoadingController::SkippedInitialDownloadKey, 1);
        Engine::Settings::SetString(Keys::CLASSROOM_ID, "AB2CD");
        Engine::Settings::SetString(Keys::STUDENT_ID, "s1");
    }
    ~StoredStudentTest() override
    {
        host.reset();
        app.reset();
        Engine::Loop::Reset();
    }
    void Launch()
    {
        app = std::make_unique<PersistentScene>(PersistentScene::StartUp{});
        app->Canvas().SetScreenSize(1080, 1920);
        host = std::make_unique<Engine::TestHost>(app->Canvas(), 0.05f);
    }
    int NotConnected() const { return log.Count(Engine::LogLevel::Info, "InitializeAsNotConnected"); }
    bool WaitFor(const std::function<bool()>& condition) { return Testing::StepUntilReal(*host, condition); }

    std::unique_ptr<PersistentScene> app;
    std::unique_ptr<Engine::TestHost> host;
};

TEST_F(StoredStudentTest, ATeachersSignOutIsNoAnswerAboutTheStoredStudentWhoIsKept)
{
    // The student's read fails this time: one answer only, the classroom's.
    faults->Fail(Cloud::DatabaseOperation::GetDocument, S1, "Network down", 1);
    Launch();
    ASSERT_TRUE(WaitFor([&] { return NotConnected() == 2; }));

    // A teacher signs up and out on this device: that load answers nothing about the student.
    bool signedUp = false;
    CloudHelper::SignUpWithEmail("lea@ecole.fr", "sunflower", [&] { signedUp = true; },
                                 [](const std::string& message) { ADD_FAILURE() << message; });
    ASSERT_TRUE(WaitFor([&] { return signedUp && log.Count(Engine::LogLevel::Info, "Initialize as teacher") == 1; }));
    CloudHelper::SignOut();
    ASSERT_TRUE(WaitFor([&] { return NotConnected() == 3; }));
    host->Step(3);
    EXPECT_TRUE(Engine::Settings::HasKey(Keys::CLASSROOM_ID));
    EXPECT_TRUE(Engine::Settings::HasKey(Keys::STUDENT_ID)) << "the child still exists";
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "The student stored on this device no longer exists; the device forgets them"), 0);
}

} // namespace
