#pragma once

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/persistent_data.h"
#include "engine/voice/simulated_voice_sdk.h"
#include "tests/support/engine_fixture.h"

namespace test {

/// A fresh engine with a simulated voice SDK behind it and a persistent data folder of this test's own, removed
/// afterwards.
class VoiceSdkTest : public EngineTest {
protected:
    VoiceSdkTest()
        : folder(std::filesystem::temp_directory_path() / FolderName()),
          sdk(static_cast<engine::SimulatedVoiceSdk&>(
              engine.AddSystem(std::make_unique<engine::SimulatedVoiceSdk>()))) {
        std::filesystem::create_directories(folder);
        engine::PersistentData::Override(folder.string());
    }
    ~VoiceSdkTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    /// The path of `name` inside the data folder.
    std::string PathOf(std::string_view name) const { return (folder / name).string(); }
    /// Writes a message file `name` into the data folder; its path.
    std::string WriteMessage(std::string_view name, std::string_view bytes = "#!SILK_V3 test") const {
        std::ofstream(folder / name, std::ios::binary) << bytes;
        return PathOf(name);
    }
    static std::string ReadFile(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    static bool Exists(const std::string& path) { return std::filesystem::exists(path); }

    /// The SDK's calls of operation `name`, oldest first.
    std::vector<std::string> CallsOf(std::string_view name) const {
        std::vector<std::string> calls;
        for (const std::string& call : sdk.Calls()) {
            if (call.starts_with(name) && call.size() > name.size() && call[name.size()] == '(') calls.push_back(call);
        }
        return calls;
    }

    std::filesystem::path folder;
    engine::SimulatedVoiceSdk& sdk;

private:
    // Test processes run side by side: the folder is this process's and this test's own.
    static std::string FolderName() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        return "marrowvale_voice_" + std::to_string(getpid()) + "_" + test->test_suite_name() + "_" + test->name();
    }
};

}  // namespace test
