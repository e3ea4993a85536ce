// Checks the game's content documents, and that every template they name is one the game registers, and lists
// every problem with the path of its record.
// Exits with 0 when the content holds, 1 when it has problems, 2 on bad arguments.

#include <cstdio>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "core/content/content_validator.h"
#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "engine/io/resources.h"
#include "scenes/scene_catalog.h"

int main(int argc, char** argv) {
    CLI::App app{"Checks the content under the resources root and lists its problems."};
    std::string dataDir = MARROWVALE_DATA_DIR;
    app.add_option("--data-dir", dataDir, "the resources root (the game's data/ folder)")
        ->check(CLI::ExistingDirectory)
        ->capture_default_str();
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : 2;
    }

    // Every problem is printed below; the loader's warnings would only repeat them.
    engine::Log::SetLevel(engine::LogLevel::ERROR);
    engine::Resources::SetRoot(dataDir);
    engine::TemplateRegistry templates;
    SceneCatalog::RegisterTemplates(templates);
    std::vector<ContentValidator::Problem> problems = ContentValidator().ValidateResources(templates);
    for (const ContentValidator::Problem& problem : problems)
        fmt::print("{}: {}\n", problem.path, problem.message);
    if (problems.empty()) {
        fmt::print("content under {} holds\n", dataDir);
        return 0;
    }
    fmt::print(stderr, "{} problem(s) in the content under {}\n", problems.size(), dataDir);
    return 1;
}
