/*
 * Turns the command line into a configured engine, plays the game headless or in a window, and
 * turns the way the run ended into an exit status. Parsed options go into the process-wide
 * settings first, then into the engine and the systems added to it, then into the choice of scene
 * and mode, and last into the runner. The order matters, because later steps read what earlier
 * ones wrote. A start scene or mode that does not fit is refused before the first frame.
 */
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "core/framework/app_state.h"
#include "core/framework/first_scene.h"
#include "core/framework/startup_settings.h"
#include "core/run/game_manager.h"
#include "core/run/player_run_data.h"
#include "engine/android/ad_script.h"
#include "engine/android/android_side.h"
#include "engine/android/simulated_ad_networks.h"
#include "engine/android/simulated_channel_sdks.h"
#include "engine/android/simulated_oaid_bridge.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/fatal_failure.h"
#include "engine/io/network_reachability.h"
#include "engine/io/player_prefs.h"
#include "engine/io/resources.h"
#include "engine/runner/headless_runner.h"
#include "engine/runner/run_seed.h"
#include "engine/runner/screenshot.h"
#include "engine/runner/window_runner.h"
#include "engine/voice/simulated_voice_sdk.h"
#include "scenes/autoplay/autoplay_player.h"
#include "scenes/game_level/game_level_scene.h"
#include "scenes/game_level/run_summary.h"
#include "scenes/scene_catalog.h"
#include "services/channels/channel_settings.h"
#include "services/platform_services.h"

namespace {

// Tell scripts and CI why a run did not do what it was started for.
constexpr int EXIT_STUCK_IN_STARTUP = 3;
constexpr int EXIT_NO_PLAYER = 4;
// Unlike the two above, this can also end a window run, because FinishRun tests for it before it
// looks at the headless flag.
constexpr int EXIT_OUT_OF_MEMORY = 5;

// The parser writes straight into these fields through references, so the object has to outlive
// the parse. An optional tells an option that was not given from one given as zero; prefs,
// configUrl and startScene use empty text for the same purpose.
struct Options {
    bool headless = false;
    bool autoplay = false;
    bool offline = false;
    std::optional<int64_t> frames;
    std::optional<uint32_t> seed;
    std::optional<float> fixedDelta;
    // The default comes from the build. The check that the folder exists is made on a value from
    // the command line, not on this one.
    std::string dataDir = MARROWVALE_DATA_DIR;
    std::string prefs;
    std::string configUrl;
    std::string startScene;
    std::optional<std::string> mode;
    std::optional<std::string> screenshot;
    std::optional<std::string> audioWav;
    // Has to stay one of the names ParseAdOutcome knows, because main dereferences its result and
    // the parser's check covers only a value that was given.
    std::string adOutcome = "complete";
    std::string channel = "none";
};

std::string ActiveSceneName(engine::Engine& engine) {
    engine::Scene* scene = engine.Scenes().GetActiveScene();
    return scene ? scene->Name() : "(none)";
}

/// Why start-up failed, when the run ended still in it after a failed attempt; none once it got past start-up
/// or while its first attempt is still under way.
std::optional<std::string> StartupFailure(engine::Engine& engine) {
    const FirstScene* startup = engine.Scenes().FindObjectOfType<FirstScene>(true);
    if (!startup || startup->LastFailure().empty()) return std::nullopt;
    return startup->LastFailure();
}

/// Why the arena cannot be played, when the run ended in one without a local player.
std::optional<std::string> NoPlayerFailure(engine::Engine& engine) {
    const GameManager* match = engine.Scenes().FindObjectOfType<GameManager>(true);
    if (!match) return std::nullopt;
    std::string reason = match->NoPlayerReason();
    // Empty text means there is nothing to report. Turning it into no value lets FinishRun test
    // both kinds of failure the same way.
    if (reason.empty()) return std::nullopt;
    return reason;
}

/// The exit status of a run that went through; a failure that ended it or left it unplayable is told first.
int FinishRun(engine::Engine& engine, bool headless) {
    // Comes before the scene checks, so a run that was ended while start-up was also failing
    // reports 5 and not 3.
    if (engine::FatalFailure::Raised()) {
        fmt::print(stderr, "marrowvale: the run was ended: {}\n", engine::FatalFailure::Reason());
        return EXIT_OUT_OF_MEMORY;
    }
    // A window run gives 0 from here on, even if it was closed on a failed start-up; 3 and 4 are
    // kept for headless runs.
    if (!headless) return 0;
    if (std::optional<std::string> failure = StartupFailure(engine)) {
        fmt::print(stderr, "marrowvale: stuck in start-up: {}\n", *failure);
        return EXIT_STUCK_IN_STARTUP;
    }
    if (std::optional<std::string> failure = NoPlayerFailure(engine)) {
        fmt::print(stderr, "marrowvale: the run cannot go on: {}\n", *failure);
        return EXIT_NO_PLAYER;
    }
    return 0;
}

// What the menu's mode buttons and the selection page's endless toggle set; Endless is a Single run that goes on.
void ApplyMode(const std::string& mode) {
    // Single and Endless both take the last branch. "Endless" gives PlayMode::Single with
    // IsEndless true, "Live" gives PlayMode::Live with it false.
    AppState::Instance().ChooseMode(mode == "Live"          ? PlayMode::Live
                                    : mode == "Cooperation" ? PlayMode::Cooperation
                                                            : PlayMode::Single);
    // Written for each mode, so choosing another one also clears an endless flag set before.
    PlayerRunData::IsEndless = mode == "Endless";
}

// Flushed at once, so whoever watches a long run sees each line as it happens.
void PrintLine(const std::string& line) {
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

/// The headless run: until it ends when it plays the arena without a frame limit; a line per wave as it ends.
int RunHeadless(engine::Engine& engine, const Options& options, const engine::RunOptions& run) {
    const bool arena = options.startScene == GameLevelScene::NAME;
    // The first condition that holds wins. With --frames 600 and --start-scene GameLevel the rule
    // is NEVER and the frame count ends the run; without --frames the same arena stops at its
    // finish page. Autoplay stops by itself only when it goes through the menu.
    const RunStop stop = options.frames                                   ? RunStop::NEVER
                         : arena                                          ? RunStop::FINISH_PAGE
                         : options.autoplay && options.startScene.empty() ? RunStop::MENU_AFTER_RUN
                                                                          : RunStop::NEVER;
    // Made before the runner starts, because it reports waves while the frames run, and kept until
    // FinalLine has been asked for.
    RunSummary summary(PrintLine, stop);
    const auto started = std::chrono::steady_clock::now();
    std::optional<int64_t> frames = options.screenshot
                                        ? engine::Screenshot::RunHeadless(engine, run, *options.screenshot)
                                        : engine::HeadlessRunner::Run(engine, run);
    // No frame count means the run did not go through, so the summary lines and the checks in
    // FinishRun are skipped.
    if (!frames) return 1;
    // Read before anything is printed, so slow output does not count. The steady clock keeps a
    // change of the system time out of the figure.
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - started;
    fmt::print("ran {} frames, active scene {}\n", *frames, ActiveSceneName(engine));
    if (std::optional<std::string> line = summary.FinalLine(*frames, seconds.count())) fmt::print("{}\n", *line);
    return FinishRun(engine, true);
}

void ApplyStartupSettings(const Options& options) {
    StartupSettings& settings = StartupSettings::Instance();
    // The defaults go in first, so that the options given replace single values on top of them.
    settings.UseBundledDefaults();
    if (!options.configUrl.empty()) settings.ConfigBaseUrl = options.configUrl;
    if (!options.startScene.empty()) settings.SceneAfterStartup = options.startScene;
    ChannelSettings::Instance().SetHost(options.channel);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Marrowvale: a wave-survival arena game."};
    cli.footer(
        "In a window, F11 or Alt+Enter toggles full screen.\n"
        "Exit status: 0 after a run; 1 when a screenshot could not be saved; 2 for an unknown start scene or no\n"
        "display, or --mode without --start-scene GameLevel; 3 when a headless run ends stuck in start-up; 4 when a "
        "headless run ends in an arena without a\n"
        "player (missing or broken game data); 5 when the run was ended by running out of memory; the reason of 3\n"
        "to 5 goes to standard error. Above 100 for a malformed command line.");
    Options options;
    // The handle is kept because --audio-wav names this flag as one it needs.
    CLI::Option* headless = cli.add_flag("--headless", options.headless, "Run without a window or audio device");
    cli.add_flag("--autoplay", options.autoplay,
                 "Let a bot press through the consent and start-up pages and steer the player in the arena");
    cli.add_option("--frames", options.frames, "Stop after N frames")->check(CLI::NonNegativeNumber);
    cli.add_option("--seed", options.seed,
                   "Seed of the random service, for a reproducible run (without it, the seed drawn is logged)");
    // Zero is refused as well as negative values, since a step of no length would leave game time
    // standing still.
    cli.add_option("--fixed-dt", options.fixedDelta, "Step every frame by SECONDS instead of real time")
        ->check(CLI::PositiveNumber);
    cli.add_option("--data-dir", options.dataDir, "Folder of the game's content")->check(CLI::ExistingDirectory);
    cli.add_option("--prefs", options.prefs, "Preference file (default: prefs.db in the user's data folder)");
    cli.add_option("--config-url", options.configUrl, "Host of the remote configuration (a URL ending in /)");
    cli.add_option("--start-scene", options.startScene, "Scene to load instead of \"Menu\" after start-up");
    // The check here covers the name alone. Whether a mode fits the other options is decided
    // further down, once the start scene is known to exist.
    cli.add_option("--mode", options.mode,
                   "Play mode of a run started with --start-scene GameLevel, or the mode the autoplay bot chooses in "
                   "the menu")
        ->check(CLI::IsMember({"Single", "Endless", "Cooperation", "Live"}));
    cli.add_option("--screenshot", options.screenshot, "Save frame N of --frames N as a PNG at FILE");
    cli.add_option("--audio-wav", options.audioWav, "Mix the run's sound and write it to FILE as a WAV")
        ->needs(headless);
    cli.add_option("--ad-outcome", options.adOutcome, "How every simulated ad goes")
        ->check(CLI::IsMember(engine::android::AdOutcomeNames()));
    cli.add_option("--channel", options.channel, "Channel host to run: none, oppo, xiaomi or hykb");
    cli.add_flag("--offline", options.offline, "Report no network, to try the offline screen");
    // The macro itself returns from main on a malformed line or a request for help, so nothing
    // below runs with half-read options.
    CLI11_PARSE(cli, argc, argv);

    // Set ahead of the settings, services and scenes, so that what they read through Resources
    // comes from the chosen folder.
    engine::Resources::SetRoot(options.dataDir);
    ApplyStartupSettings(options);
    PlatformServices::Install();
    // The same number seeds the engine and the autoplay bot, so one value is enough to repeat a
    // run of both.
    const uint32_t seed = engine::RunSeed::Choose(options.seed);
    // A local object, so each return below also destroys the engine together with the systems
    // moved into it.
    engine::Engine engine(seed);
    // Only a person at a window can press the panel's close button; every other run plays the script.
    engine::android::SimulatedAdNetworks::Install(engine::android::AndroidSide::Get(),
                                                  {.outcome = *engine::android::ParseAdOutcome(options.adOutcome),
                                                   .showPanel = !options.headless && !options.autoplay});
    engine::android::SimulatedChannelSdks::Install(engine);
    engine.AddSystem(std::make_unique<engine::SimulatedVoiceSdk>());
    engine::android::SimulatedOaidBridge::Install(engine::android::AndroidSide::Get());
    engine::NetworkReachability& reachability = engine::NetworkReachability::Get();
    // Reads the address back from the settings, so it has to follow ApplyStartupSettings;
    // otherwise a host given with --config-url would be missed.
    reachability.SetHost(StartupSettings::Instance().ConfigBaseUrl);
    if (options.offline) reachability.Force(false);
    engine.AddSystem(std::make_unique<engine::PreferenceStore>(
        options.prefs.empty() ? engine::PreferenceStore::DefaultPath("marrowvale") : options.prefs));
    // Before any scene, so every source finds the chosen output.
    auto& audio = static_cast<engine::AudioSystem&>(
        engine.AddSystem(std::make_unique<engine::AudioSystem>(options.audioWav   ? engine::AudioOutputKind::LOOPBACK
                                                               : options.headless ? engine::AudioOutputKind::SILENT
                                                                                  : engine::AudioOutputKind::DEVICE,
                                                               options.audioWav.value_or(""))));
    // Has to come before the HasScene test and the first load, which both look scenes up by name.
    SceneCatalog::RegisterAll(engine);
    if (!options.startScene.empty() && !engine.Scenes().HasScene(options.startScene)) {
        fmt::print(stderr, "marrowvale: there is no scene named \"{}\"\n", options.startScene);
        return 2;
    }
    const bool fromMenu = options.startScene.empty();
    // --mode Live passes with --start-scene GameLevel, with or without the bot, and with
    // --autoplay when no start scene is given. Alone, or with any other start scene, it is
    // refused.
    if (options.mode && !(options.startScene == GameLevelScene::NAME || (options.autoplay && fromMenu))) {
        fmt::print(stderr,
                   "marrowvale: --mode is for a run started with --start-scene {} or for --autoplay from the menu\n",
                   GameLevelScene::NAME);
        return 2;
    }
    // A direct start never passes the menu's buttons, so the mode is written to the game state
    // here. From the menu it is left to the bot.
    if (options.mode && !fromMenu) ApplyMode(*options.mode);
    // From the menu the bot gets the chosen mode, or Single when none was given. With a start
    // scene it gets empty text, as there is no menu choice left to make.
    if (options.autoplay) AutoplayPlayer::Install(seed, fromMenu ? options.mode.value_or("Single") : "");
    // Start-up comes first even with --start-scene, whose name already waits in the settings as
    // the scene to go to afterwards.
    engine.Scenes().LoadScene(SceneCatalog::FIRST_SCENE);
    // Carries out the load just asked for, so the runner's first frame already finds the start-up
    // scene.
    engine.Scenes().ApplyPendingLoads();

    engine::RunOptions run{options.frames, options.fixedDelta};
    if (options.headless) {
        // The status is held back so that the recording can be written after the last frame.
        const int status = RunHeadless(engine, options, run);
        // A recording that cannot be written is logged; the run's status stays the run's.
        if (options.audioWav) audio.WriteRecording();
        return status;
    }
    // A window run tells its scenes and waves too, for whoever watches its output.
    RunSummary summary(PrintLine, RunStop::NEVER);
    std::string error;
    // An empty path stands for no screenshot. The error text is read only when the runner returns
    // false.
    if (!engine::WindowRunner::Run(engine, run, error, options.screenshot.value_or(""))) {
        fmt::print(stderr, "marrowvale: no display to open a window on ({}); run it headless: marrowvale --headless\n",
                   error);
        return 2;
    }
    return FinishRun(engine, false);
}
