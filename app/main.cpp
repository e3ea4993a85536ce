#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "core/content/game_data_roster.h"
#include "core/framework/startup_settings.h"
#include "engine/core/engine.h"
#include "engine/io/player_prefs.h"
#include "engine/io/resources.h"
#include "engine/runner/headless_runner.h"
#include "engine/runner/screenshot.h"
#include "engine/runner/window_runner.h"
#include "scenes/autoplay/autoplay_player.h"
#include "scenes/scene_catalog.h"
#include "services/platform_services.h"

namespace {

struct Options {
    bool headless = false;
    bool autoplay = false;
    std::optional<int64_t> frames;
    std::optional<uint32_t> seed;
    std::optional<float> fixedDelta;
    std::string dataDir = MARROWVALE_DATA_DIR;
    std::string prefs;
    std::string configUrl;
    std::string startScene;
    std::optional<std::string> screenshot;
};

std::string ActiveSceneName(engine::Engine& engine) {
    engine::Scene* scene = engine.Scenes().GetActiveScene();
    return scene ? scene->Name() : "(none)";
}

void ApplyStartupSettings(const Options& options) {
    StartupSettings& settings = StartupSettings::Instance();
    settings.UseBundledDefaults();
    if (!options.configUrl.empty()) settings.ConfigBaseUrl = options.configUrl;
    if (!options.startScene.empty()) settings.SceneAfterStartup = options.startScene;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Marrowvale: survive 20 waves of the arena with auto-firing weapons."};
    Options options;
    cli.add_flag("--headless", options.headless, "Run without a window or audio device");
    cli.add_flag("--autoplay", options.autoplay, "Let a bot answer every page and play");
    cli.add_option("--frames", options.frames, "Stop after N frames")->check(CLI::NonNegativeNumber);
    cli.add_option("--seed", options.seed, "Seed of the random service, for a reproducible run");
    cli.add_option("--fixed-dt", options.fixedDelta, "Step every frame by SECONDS instead of real time")
        ->check(CLI::PositiveNumber);
    cli.add_option("--data-dir", options.dataDir, "Folder of the game's content")->check(CLI::ExistingDirectory);
    cli.add_option("--prefs", options.prefs, "Preference file (default: prefs.db in the user's data folder)");
    cli.add_option("--config-url", options.configUrl, "Host of the remote configuration (a URL ending in /)");
    cli.add_option("--start-scene", options.startScene, "Scene to load instead of \"Menu\" after start-up");
    cli.add_option("--screenshot", options.screenshot, "Save frame N of --frames N as a PNG at FILE");
    CLI11_PARSE(cli, argc, argv);

    engine::Resources::SetRoot(options.dataDir);
    ApplyStartupSettings(options);
    PlatformServices::Install();
    GameDataRoster::Install();
    engine::Engine engine(options.seed.value_or(std::random_device{}()));
    engine.SetPrefs(std::make_unique<engine::PreferenceStore>(
        options.prefs.empty() ? engine::PreferenceStore::DefaultPath("marrowvale") : options.prefs));
    SceneCatalog::RegisterAll(engine);
    if (!options.startScene.empty() && !engine.Scenes().HasScene(options.startScene)) {
        fmt::print(stderr, "marrowvale: there is no scene named \"{}\"\n", options.startScene);
        return 2;
    }
    if (options.autoplay) AutoplayPlayer::Install();
    engine.Scenes().LoadScene(SceneCatalog::FIRST_SCENE);
    engine.Scenes().ApplyPendingLoads();

    engine::RunOptions run{options.frames, options.fixedDelta};
    if (options.headless) {
        std::optional<int64_t> frames = options.screenshot
                                            ? engine::Screenshot::RunHeadless(engine, run, *options.screenshot)
                                            : engine::HeadlessRunner::Run(engine, run);
        if (!frames) return 1;
        fmt::print("ran {} frames, active scene {}\n", *frames, ActiveSceneName(engine));
        return 0;
    }
    std::string error;
    if (!engine::WindowRunner::Run(engine, run, error, options.screenshot.value_or(""))) {
        fmt::print(stderr, "marrowvale: no display to open a window on ({}); run it headless: marrowvale --headless\n",
                   error);
        return 2;
    }
    return 0;
}
