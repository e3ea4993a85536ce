#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/analytics_records.h"
#include "tests/support/shell_command.h"

namespace {

constexpr int REGULAR_WAVES = 20;
constexpr int ENDLESS_WAVE_SECONDS = 60;
constexpr int LIVE_WAVES = 3;
constexpr int LIVE_WAVE_SECONDS = 180;
constexpr int LIVE_BOTS = 15;
constexpr int LIVE_BOTS_PER_WAVE = 5;
constexpr int COOPERATION_BOTS = 3;
// The clock's first one-second step falls on the wave's first frame, so a wave of S seconds ends S − 1 seconds in.
constexpr float FIRST_STEP = 1.0f;
// A wave may start a frame before its clock's first step.
constexpr float FRAME_SLACK = 0.05f;

struct WaveLine {
    int wave = 0;
    float seconds = 0.0f;
    int spawned = 0;
    int killed = 0;
    int level = 0;
    int health = 0;
    int botsAtStart = 0;
    int botsAtEnd = 0;
    bool circle = false;
    int circleAtStart = 0;
    int circleAtEnd = 0;
};

struct WholeRun {
    std::vector<WaveLine> waves;
    bool won = false;
    int finalWave = 0;
    /// The finish page's title, once it was up; none when the run did not end on it.
    std::optional<std::string> finishTitle;
    /// The scenes in the order they became active.
    std::vector<std::string> scenes;
};

/// One play mode's run: its seed and the difficulty the autoplay bot or the lobby chooses.
struct ModeCase {
    const char* mode;
    uint32_t seed;
    int difficulty;
};

std::ostream& operator<<(std::ostream& out, const ModeCase& row) {
    return out << row.mode << " seed " << row.seed;
}

std::vector<int> LevelTime(int difficulty) {
    std::ifstream in(std::string(MARROWVALE_DATA_DIR) + "/content/difficulties.json");
    const nlohmann::json settings = nlohmann::json::parse(in).at("AllGameDifficultySettings");
    return settings.at(static_cast<size_t>(difficulty)).at("LevelTime").get<std::vector<int>>();
}

/// Whole headless sessions of the game binary from launch, one per play mode, each from a fresh preference file.
class RunModesE2ETest : public ::testing::TestWithParam<ModeCase> {
protected:
    // The preferences get a folder of their own: the analytics records are written beside them.
    RunModesE2ETest() : userData(TempFile("-user")), prefs(userData / "prefs.db") {
        std::filesystem::remove_all(userData);
        std::filesystem::create_directories(userData);
    }
    ~RunModesE2ETest() override { std::filesystem::remove_all(userData); }

    static std::filesystem::path TempFile(const std::string& suffix) {
        return std::filesystem::temp_directory_path() /
               (std::string("marrowvale-modes-") + std::to_string(::getpid()) + "-" + GetParam().mode + suffix);
    }

    /// Plays the row's session from launch, through the menu and the selection page, to its run's end and back to
    /// the menu, and reads its scene, wave and final lines.
    WholeRun Play() {
        const std::string command =
            std::string(MARROWVALE_BINARY) + " --headless --autoplay --fixed-dt 0.0166667 --prefs " + prefs.string() +
            " --mode " + GetParam().mode + " --seed " + std::to_string(GetParam().seed) + " 2>/dev/null";
        const test::CommandResult result = test::RunShellCommand(command);
        output = result.output;
        status = result.status;
        return Parse(output);
    }

    static WholeRun Parse(const std::string& text) {
        static const std::regex WAVE(
            "wave ([0-9]+): ([0-9.]+) s, enemies spawned ([0-9]+), killed ([0-9]+), materials banked [0-9]+, "
            "level ([0-9]+), health (-?[0-9]+)/[0-9]+, bots alive ([0-9]+) at start, ([0-9]+) at end"
            "(, safe circle ([0-9]+) px at start, ([0-9]+) px at end)?");
        static const std::regex FINAL("run (won|lost) at wave ([0-9]+), [0-9]+ frames, .*");
        static const std::regex FINISH_PAGE("finish page: (.*)");
        static const std::regex SCENE("scene: (.*)");
        WholeRun run;
        std::istringstream in(text);
        std::smatch match;
        for (std::string line; std::getline(in, line);) {
            if (std::regex_match(line, match, WAVE)) {
                const bool circle = match[9].matched;
                run.waves.push_back({std::stoi(match[1]), std::stof(match[2]), std::stoi(match[3]), std::stoi(match[4]),
                                     std::stoi(match[5]), std::stoi(match[6]), std::stoi(match[7]), std::stoi(match[8]),
                                     circle, circle ? std::stoi(match[10]) : 0, circle ? std::stoi(match[11]) : 0});
            } else if (std::regex_match(line, match, SCENE)) {
                run.scenes.push_back(match[1]);
            } else if (std::regex_match(line, match, FINISH_PAGE)) {
                run.finishTitle = match[1];
            } else if (std::regex_match(line, match, FINAL)) {
                run.won = match[1] == "won";
                run.finalWave = std::stoi(match[2]);
            }
        }
        return run;
    }

    std::filesystem::path userData;
    std::filesystem::path prefs;
    std::string output;
    int status = -1;
};

bool IsMode(const char* mode) {
    return std::string(RunModesE2ETest::GetParam().mode) == mode;
}

/// The seconds a wave's clock counts down from, by the mode's rules.
int WaveSeconds(int wave, const std::vector<int>& levelTime) {
    if (IsMode("Live")) return LIVE_WAVE_SECONDS;
    if (IsMode("Endless") && wave > REGULAR_WAVES) return ENDLESS_WAVE_SECONDS;
    return levelTime.at(static_cast<size_t>(wave - 1));
}

int BotsFielded(int wave) {
    if (IsMode("Live")) return LIVE_BOTS + (wave - 1) * LIVE_BOTS_PER_WAVE;
    return IsMode("Cooperation") ? COOPERATION_BOTS : 0;
}

int LastWave() {
    if (IsMode("Live")) return LIVE_WAVES;
    return IsMode("Endless") ? std::numeric_limits<int>::max() : REGULAR_WAVES;
}

TEST_P(RunModesE2ETest, AWholeRunPlaysItsWavesByTheModesRulesAndEndsAsTheLastWaveShows) {
    const WholeRun run = Play();
    ASSERT_EQ(status, 0) << output;
    EXPECT_EQ(run.scenes,
              (std::vector<std::string>{"Privacy", "FirstScene", "Menu", "SelectScene", "GameLevel", "Menu"}))
        << "consent, start-up, the menu, the selection page (with the lobby in Cooperation and Live), the run, and "
           "back to the menu from its finish page";
    ASSERT_FALSE(run.waves.empty()) << output;
    const std::vector<int> levelTime = LevelTime(GetParam().difficulty);
    for (size_t i = 0; i < run.waves.size(); ++i) {
        const WaveLine& line = run.waves[i];
        const bool last = i + 1 == run.waves.size();
        SCOPED_TRACE("wave " + std::to_string(line.wave));
        ASSERT_EQ(line.wave, static_cast<int>(i) + 1) << "the wave lines count up from 1";
        ASSERT_LE(line.wave, LastWave());
        const float full = static_cast<float>(WaveSeconds(line.wave, levelTime)) - FIRST_STEP;
        // Only the run's last wave may be cut short, by a death or a boss kill.
        EXPECT_LE(line.seconds, full + FRAME_SLACK);
        if (!last) {
            EXPECT_GE(line.seconds, full - FRAME_SLACK);
        }
        EXPECT_GT(line.spawned, 0);
        if (!last) {
            EXPECT_GT(line.killed, 0);
        }
        EXPECT_LE(line.killed, line.spawned) << "the wave's clean-up removes what it did not kill";
        if (i > 0) {
            EXPECT_GE(line.level, run.waves[i - 1].level) << "the level never falls";
        }
        // Every bot stands when its wave starts: a new one in Live, one revived from the wave before otherwise.
        EXPECT_EQ(line.botsAtStart, BotsFielded(line.wave));
        EXPECT_LE(line.botsAtEnd, line.botsAtStart);
        ASSERT_EQ(line.circle, IsMode("Live")) << "only Live has a safe circle";
        if (line.circle) {
            // The circle closes over the whole wave towards a fifth of the map and opens again for the next.
            EXPECT_LT(line.circleAtEnd, line.circleAtStart);
            if (!last) {
                EXPECT_LT(line.circleAtEnd, line.circleAtStart / 2);
            }
        }
        if (!last) {
            EXPECT_GT(line.health, 0) << "a death ends the run";
        }
    }
    const WaveLine& last = run.waves.back();
    EXPECT_EQ(run.finalWave, last.wave) << output;
    const bool died = last.health <= 0;
    if (IsMode("Endless")) {
        // Past the regular waves a death is the run's win; before them its loss.
        EXPECT_TRUE(died) << "an endless run ends only at a death";
        EXPECT_EQ(run.won, last.wave > REGULAR_WAVES);
    } else {
        EXPECT_EQ(run.won, !died) << "the run is won unless the player died";
        if (run.won) {
            EXPECT_EQ(last.wave, LastWave()) << "won only in the last wave";
        }
    }
    ASSERT_TRUE(run.finishTitle) << "the run ends on its finish page\n" << output;
    // The bundled language is English: the title opens with the outcome.
    EXPECT_TRUE(run.finishTitle->starts_with(run.won ? "You survived!" : "You died")) << *run.finishTitle;
    if (!run.won) {
        EXPECT_NE(run.finishTitle->find("Wave " + std::to_string(last.wave) + " - "), std::string::npos)
            << *run.finishTitle;
    }
    const std::vector<std::string> events = test::RecordedAnalyticsEvents(userData);
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events.front(), "scene_Splash");
    const auto start = std::find(events.begin(), events.end(), "StartGame");
    EXPECT_NE(std::find(start, events.end(), run.won ? "GameSuccess" : "GameFailRole"), events.end())
        << "the run's end is counted after its start";
}

// Seeds that show the most of each mode: Single reaches the boss wave, Endless goes past it, Cooperation gets back
// a bot between waves, Live plays its three waves.
INSTANTIATE_TEST_SUITE_P(PlayModes, RunModesE2ETest,
                         ::testing::Values(ModeCase{"Single", 5, 0}, ModeCase{"Endless", 1, 0},
                                           ModeCase{"Cooperation", 1, 5}, ModeCase{"Live", 5, 5}),
                         [](const auto& row) { return std::string(row.param.mode); });

}  // namespace
