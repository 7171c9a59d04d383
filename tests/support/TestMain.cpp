#include <gtest/gtest.h>

#include "engine/Core/Log.h"
#include "engine/Host/Application.h"
#include "engine/Platform/Browser.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    Engine::Application application(argc, argv, /*headless*/ true);
    // No test starts the machine's browser; a test that reads what was opened records it.
    Engine::Browser::SetOpener([](const std::string&) { return true; });
    return RUN_ALL_TESTS();
}
