/*
 * Builds a small catalogue, selects one of its modules and checks that the debug line splits the
 * module's prefix into programme, theme and module ids, with the programme's name looked up by the
 * first part.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/Plugins/Analytics/Scripts/LogEvent.h"
#include "tests/support/CatalogueFixture.h"

namespace {

using Sprout::AnalyticsPlugin::LogEvent;

class SkillsStateEventsTest : public Testing::CatalogueFixture {
protected:
    ~SkillsStateEventsTest() override { LogEvent::IsDebugEnabled = false; }
};

TEST_F(SkillsStateEventsTest, AModulePrefixGivesTheThreePartsAndTheProgrammeIsFoundByTheFirst)
{
    // Module 2 in theme 3 of programme 1 gives the prefix P01_T03_M02.
    auto module = Module(2, {1});
    Install(Catalogue({Programme(1, {Theme(3, {module})})}), "P01");
    ASSERT_EQ(module->Prefix(), "P01_T03_M02");
    const std::string name = Sprout::GameGenericData::GetProgramData("P01")->GenericName();
    LogEvent::IsDebugEnabled = true;
    LogEvent::SkillsState().ModuleSelected(*module);
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "Module selected with\nprogramme_id = P01\nprogramme_name = " + name +
                                                    "\ntheme_id = T03\nmodule_id = M02\n"),
              1);
}

} // namespace
