#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "engine/core/engine.h"
#include "engine/io/resources.h"
#include "engine/runner/headless_runner.h"
#include "engine/runner/window_runner.h"
#include "scenes/scene_catalog.h"
#include "services/platform_services.h"

namespace {

struct Options {
    bool headless = false;
    std::optional<int64_t> frames;
    std::optional<uint32_t> seed;
    std::optional<float> fixedDelta;
};

std::string ActiveSceneName(engine::Engine& engine) {
    engine::Scene* scene = engine.Scenes().GetActiveScene();
    return scene ? scene->Name() : "(none)";
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Marrowvale: survive 20 waves of the arena with auto-firing weapons."};
    Options options;
    cli.add_flag("--headless", options.headless, "Run without a window or audio device");
    cli.add_option("--frames", options.frames, "Stop after N frames")->check(CLI::NonNegativeNumber);
    cli.add_option("--seed", options.seed, "Seed of the random service, for a reproducible run");
    cli.add_option("--fixed-dt", options.fixedDelta, "Step every frame by SECONDS instead of real time")
        ->check(CLI::PositiveNumber);
    CLI11_PARSE(cli, argc, argv);

    engine::Resources::SetRoot(MARROWVALE_DATA_DIR);
    PlatformServices::Install();
    engine::Engine engine(options.seed.value_or(std::random_device{}()));
    SceneCatalog::RegisterAll(engine);
    engine.Scenes().LoadScene(SceneCatalog::FIRST_SCENE);
    engine.Scenes().ApplyPendingLoads();

    engine::RunOptions run{options.frames, options.fixedDelta};
    if (options.headless) {
        int64_t frames = engine::HeadlessRunner::Run(engine, run);
        fmt::print("ran {} frames, active scene {}\n", frames, ActiveSceneName(engine));
        return 0;
    }
    std::string error;
    if (!engine::WindowRunner::Run(engine, run, error)) {
        fmt::print(stderr, "marrowvale: no display to open a window on ({}); run it headless: marrowvale --headless\n",
                   error);
        return 2;
    }
    return 0;
}
