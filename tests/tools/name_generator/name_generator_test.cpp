/*
 * Runs the built generator as a child process and checks its exit status, the text it prints and
 * the file it writes. Run joins the arguments to the binary's path, checks the status and hands
 * back the captured text, which the tests compare byte for byte with a second run or with a file
 * read by ReadFile. The argument "-" asks for printed output, while a path asks for a file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/shell_command.h"

namespace {

namespace fs = std::filesystem;

/// The generator the build put beside the game.
const fs::path& Generator() {
    static const fs::path generator = fs::path(MARROWVALE_BINARY).parent_path() / "name_generator";
    return generator;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class NameGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(Generator())) << Generator() << " is missing: build the name_generator target";
    }

    /// What the generator prints for `arguments`, after checking it exited with `status`.
    static std::string Run(const std::string& arguments, int status = 0) {
        // Error messages are folded into the captured output, so a wrong status is reported
        // together with what the generator said.
        const test::CommandResult result = test::RunShellCommand(Generator().string() + " " + arguments + " 2>&1");
        EXPECT_EQ(result.status, status) << arguments << ": " << result.output;
        return result.output;
    }
};

TEST_F(NameGeneratorTest, TheCheckedInTableIsTheOutputForTheDefaultSeedByteForByte) {
    const fs::path table = fs::path(MARROWVALE_DATA_DIR).parent_path() / "lobby" / "random_name_table.cpp";
    const std::string checkedIn = ReadFile(table);
    // A file that cannot be opened reads as an empty string, so this stops the test before a
    // missing table is reported as a differing one.
    ASSERT_FALSE(checkedIn.empty()) << table;
    EXPECT_TRUE(Run("-") == checkedIn) << table << " differs from the generator's output: rerun name_generator";
}

TEST_F(NameGeneratorTest, OneSeedAlwaysGivesTheSameTableAndAnotherSeedAnother) {
    const std::string first = Run("--seed 7 -");
    EXPECT_TRUE(first == Run("--seed 7 -"));
    EXPECT_FALSE(first == Run("-"));
    EXPECT_NE(first.find("seed 7:"), std::string::npos) << "the file names the seed it was made with";
}

TEST_F(NameGeneratorTest, TheFileItWritesHoldsWhatItPrints) {
    const fs::path out = fs::temp_directory_path() / "marrowvale-name-table-test.cpp";
    Run(out.string() + " --seed 11");
    EXPECT_TRUE(ReadFile(out) == Run("--seed 11 -"));
    fs::remove(out);
}

TEST_F(NameGeneratorTest, ASeedThatIsNoNumberIsRefusedAsABadArgument) {
    // A seed that does not parse ends with status 2, while a path whose folder does not exist ends
    // with status 1.
    Run("--seed plenty -", 2);
    Run("/nonexistent-folder/table.cpp", 1);
}

}  // namespace
