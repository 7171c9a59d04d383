#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "engine/Platform/ShareSheet.h"
#include "tests/support/LogCapture.h"

namespace {

using Engine::ShareSheet;

// A desktop has no share sheet: the text and the link wait on the clipboard, the link alone when
// there is no text.
TEST(ShareSheetTest, OnADesktopTheTextAndTheLinkGoToTheClipboard)
{
    Testing::LogCapture log;
    EXPECT_EQ(ShareSheet::Share("Sprout - feelings and friendship", "https://sprout.example/app"), ShareSheet::Outcome::Copied);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "Sprout - feelings and friendship\nhttps://sprout.example/app");
    EXPECT_EQ(ShareSheet::Share("", "https://sprout.example/app"), ShareSheet::Outcome::Copied);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "https://sprout.example/app");
}

} // namespace
