/*
 * Checks that a vector texture reports the size QSvgRenderer gives its file, both while the
 * drawing is still unread and after it has been read. The tests write small drawings into a
 * temporary folder, load them through the texture cache and look at the svg pointer of the
 * implementation, which stays null until the drawing is read. ScaledTo, or a frame that draws the
 * sprite, forces that reading. Files that cannot be read are followed through the log, by exact
 * line counts.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QSvgRenderer>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Assets/Sprite.h"
#include "engine/Assets/Texture.h"
#include "engine/Assets/TextureImpl.h"
#include "engine/Render/RendererImpl.h"
#include "engine/UI/Image.h"
#include "tests/support/SceneTest.h"
#include "tests/support/TemporaryDataFolder.h"

namespace {

// The size the SVG renderer gives a drawing, which a texture must report whether or not it has
// read the drawing yet.
QSize RendererSize(const std::string& file)
{
    // An empty default size is replaced by 100 x 100, so a drawing that states no size is expected
    // to give a texture of 100 x 100.
    QSvgRenderer renderer(QString::fromStdString(file));
    return renderer.defaultSize().isEmpty() ? QSize(100, 100) : renderer.defaultSize();
}

class TextureTest : public Testing::SceneTest {
protected:
    // This body runs before the folder member is destroyed and before the base fixture is torn
    // down, so the cache is emptied while the files and the scene still exist. It also keeps one
    // test's textures from reaching the next.
    ~TextureTest() override { Engine::Texture::ClearCache(); }

    // Writes the text under the given name, replacing a file already there, and returns its full
    // path. The stream is a temporary that closes at the end of its statement, so the file is
    // complete before a caller loads it. Binary mode keeps line breaks as they are given.
    std::string Write(const std::string& name, const std::string& text) const
    {
        const std::string file = folder.Path() + "/" + name;
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    Testing::TemporaryDataFolder folder;
};

TEST_F(TextureTest, EveryContentDrawingHasTheSizeTheRendererGivesIt)
{
    int drawings = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SPROUT_CONTENT_DIR)) {
        if (entry.path().extension() != ".svg")
            continue;
        ++drawings;
        const std::string file = entry.path().string();
        const auto texture = Engine::Texture::Load(file);
        ASSERT_NE(texture, nullptr) << file;
        EXPECT_EQ(QSize(texture->Width(), texture->Height()), RendererSize(file)) << file;
        EXPECT_TRUE(texture->IsVector()) << file;
    }
    // Without a lower bound the test would pass on a wrong or empty folder, where the loop checks
    // nothing.
    EXPECT_GT(drawings, 100);
}

// A drawing that says its size in whole pixels waits to be read until it is drawn; any other way
// of saying it is read at once. Either way the size is the renderer's.
TEST_F(TextureTest, ADrawingIsReadWhenFirstDrawnIfItsRootSaysItsSize)
{
    // Wider than every view box, so that it fills the picture.
    const std::string shape = "><rect width=\"1000\" height=\"1000\" fill=\"#4080F0\"/></svg>";
    // waits tells whether svg must still be null after Load, so true stands for a drawing whose
    // size could be taken without reading it.
    struct Case {
        const char* name;
        std::string text;
        bool waits;
    };
    // Each text stops inside the opening svg tag, because shape begins with the bracket that
    // closes it. Attributes can therefore be added at the end of a case, but no closing bracket.
    const Case cases[] = {
        {"width and height", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"30\" viewBox=\"0 0 4 3\"" + shape, true},
        {"in pixels, single quotes", "<svg xmlns='http://www.w3.org/2000/svg' width='40px' height='30px'" + shape, true},
        {"a view box only", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 12\"" + shape, true},
        {"a view box with commas", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0,0,24,12\"" + shape, true},
        {"after a declaration and a comment",
         "<?xml version=\"1.0\"?>\n<!-- ours -->\n<svg\n xmlns=\"http://www.w3.org/2000/svg\"\n width=\"64\" height=\"48\"" + shape, true},
        {"in centimetres", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2cm\" height=\"1cm\"" + shape, false},
        {"in percent of a view box", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"50%\" height=\"50%\" viewBox=\"0 0 80 60\"" + shape, false},
        {"a fraction of a pixel", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40.5\" height=\"30\"" + shape, false},
        {"a width alone", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" viewBox=\"0 0 24 12\"" + shape, false},
        {"no size at all", "<svg xmlns=\"http://www.w3.org/2000/svg\"" + shape, false},
    };
    for (const Case& c : cases) {
        const std::string file = Write("drawing.svg", c.text);
        // Every case writes to the same path, so without this Load could hand back the texture of
        // the case before.
        Engine::Texture::ClearCache();
        const auto texture = Engine::Texture::Load(file);
        ASSERT_NE(texture, nullptr) << c.name;
        EXPECT_EQ(QSize(texture->Width(), texture->Height()), RendererSize(file)) << c.name;
        EXPECT_TRUE(texture->IsVector()) << c.name;
        // Has to come before ScaledTo, which fills the pointer. It also shows that asking for the
        // size and for IsVector above did not read a waiting drawing.
        EXPECT_EQ(texture->GetImpl().svg == nullptr, c.waits) << c.name;
        // Drawn, it is read: the picture shows the drawing's colour.
        const auto picture = texture->GetImpl().ScaledTo(QSize(20, 20), QRect());
        EXPECT_NE(texture->GetImpl().svg, nullptr) << c.name;
        EXPECT_EQ(picture->pixelColor(5, 5), QColor(0x40, 0x80, 0xF0)) << c.name;
    }
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(LogLines().empty()) << LogLines().front();
}

TEST_F(TextureTest, WhatIsNoDrawingIsRefusedAtOnceAndABrokenBodyShowsNothingWhenDrawn)
{
    EXPECT_EQ(Engine::Texture::Load(Write("words.svg", "not a picture")), nullptr);
    // This root gives neither a size nor a view box, so nothing can be put off: the unfinished
    // rect is met during Load and the result is null.
    EXPECT_EQ(Engine::Texture::Load(Write("unsized.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect")), nullptr);
    // An assertion, because the next line indexes the list.
    ASSERT_EQ(LogLines().size(), 2u);
    // Searching backwards from position 0 can only match at the start, so this tests the prefix
    // and leaves the rest of the line free.
    EXPECT_EQ(LogLines()[0].rfind("Error: Picture could not be read: ", 0), 0u) << LogLines()[0];

    // Its size is read from the root alone: the rest is read, and found broken, when it is drawn.
    const std::string broken = Write("broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"30\"><rect");
    const auto texture = Engine::Texture::Load(broken);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 40);
    // Still the two lines from the refused files: loading the broken drawing has logged nothing so
    // far.
    EXPECT_EQ(LogLines().size(), 2u);
    const auto picture = texture->GetImpl().ScaledTo(QSize(20, 15), QRect());
    // The third line appears only now, which ties the failure to the drawing and not to the load.
    ASSERT_EQ(LogLines().size(), 3u);
    EXPECT_EQ(LogLines()[2], "Error: Picture could not be read: " + broken);
    // A failed reading still gives a picture of the size asked for, fully transparent, so callers
    // get no null here.
    EXPECT_EQ(picture->size(), QSize(20, 15));
    EXPECT_EQ(picture->pixelColor(10, 7).alpha(), 0);
    // The size taken from the root outlives the failed reading, so a layout built on it does not
    // move.
    EXPECT_EQ(texture->Width(), 40);
}

// A screen shows a picture it has never drawn on its very first frame.
TEST_F(TextureTest, AWaitingDrawingShowsOnTheFirstFrameThatDrawsIt)
{
    const std::string file = Write("square.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
                                                 "<rect width=\"10\" height=\"10\" fill=\"#E05030\"/></svg>");
    canvas->SetScreenSize(540, 960);
    // White differs from the square's colour, so a frame that leaves the picture out fails the
    // pixel check below.
    canvas->SetClearColor(Engine::Color::White());
    Engine::SceneObject* object = Create("Square");
    object->Rect().SetSizeDelta({400, 400});
    auto sprite = Engine::Sprite::Load(file);
    ASSERT_NE(sprite, nullptr);
    // If the drawing had been read already, the rest of the test would prove nothing about the
    // first frame.
    ASSERT_EQ(sprite->GetTexture()->GetImpl().svg, nullptr);
    object->AddComponent<Engine::Image>()->SetSprite(sprite);
    // Exactly one step: a second would hide a picture that arrives a frame late.
    host->Step();

    ASSERT_TRUE(host->LastFrameDrew());
    // The middle of the 540 x 960 screen, which the 400 x 400 square has to cover.
    EXPECT_EQ(host->GetRenderer().GetImpl().image.pixelColor(270, 480), QColor(0xE0, 0x50, 0x30));
}

} // namespace
