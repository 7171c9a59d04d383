#include <gtest/gtest.h>

#include "engine/Core/Log.h"
#include "engine/Host/Application.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    Engine::Application application(argc, argv, /*headless*/ true);
    return RUN_ALL_TESTS();
}
