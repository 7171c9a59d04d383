/*
 * Writes small files into a temporary content folder and loads them through TextResources,
 * checking text, name and log. The last test leaves the fixture out and loads a file from the
 * shipped content instead.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "engine/Assets/ContentFolder.h"
#include "engine/Assets/TextResources.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryDataFolder.h"

namespace {

using Engine::TextResources;

class TextResourcesTest : public ::testing::Test {
protected:
    Testing::LogCapture log;
    Testing::TemporaryDataFolder content;

    void SetUp() override { Engine::ContentFolder::SetPath(content.Path()); }
    // The path is shared by the whole program, so it is reset before this test's directory goes
    // away.
    void TearDown() override { Engine::ContentFolder::SetPath(""); }

    void Write(const std::string& name, const std::string& text) const
    {
        // Binary mode keeps "\r\n" as written on platforms that translate line ends.
        std::ofstream(content.Path() + "/" + name, std::ios::binary) << text;
    }
};

TEST_F(TextResourcesTest, LoadsByPathOrByNameWithoutExtension)
{
    Write("buildInfo.txt", "42");
    // The three escaped bytes are the UTF-8 byte-order mark. The "h" after them is no hex digit,
    // so it ends the last escape.
    Write("app.txt", "\xEF\xBB\xBFhello=Hello\r\n");

    const auto build = TextResources::Load("buildInfo");
    ASSERT_TRUE(build);
    // The asset's name has no extension, even when the file was asked for with one.
    EXPECT_EQ(*build, (Engine::TextAsset{"buildInfo", "42"}));

    // A byte-order mark is not part of the text.
    const auto app = TextResources::Load("app.txt");
    ASSERT_TRUE(app);
    EXPECT_EQ(*app, (Engine::TextAsset{"app", "hello=Hello\r\n"}));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(TextResourcesTest, AMissingResourceIsEmptyAndLogged)
{
    EXPECT_FALSE(TextResources::Load("nothing"));
    EXPECT_FALSE(TextResources::Load(""));
    // One warning for each of the two failed loads.
    EXPECT_EQ(log.Lines(Engine::LogLevel::Warning).size(), 2u);
}

TEST(ContentFolderTest, DefaultsToTheShippedContent)
{
    Engine::ContentFolder::SetPath("");
    EXPECT_EQ(Engine::ContentFolder::Path(), SPROUT_CONTENT_DIR);
    EXPECT_TRUE(TextResources::Load("Texts/English/app.txt"));
}

} // namespace
