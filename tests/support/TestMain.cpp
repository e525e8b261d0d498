// Test entry point: quiet logging unless a test asks for it.
#include <gtest/gtest.h>

#include "engine/System/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
    return RUN_ALL_TESTS();
}
