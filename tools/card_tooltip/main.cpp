// Prints the full tooltip text of cards (name, types, effects, weapon stats) from the shipped content in one
// language, so texts can be read without the interface.
// Exits with 0 when every asked card was printed, 1 when a card is unknown or the content cannot load, 2 on bad
// arguments.

#include <cstdio>
#include <memory>
#include <string>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "combat/cards/card_base.h"
#include "combat/cards/card_tooltip.h"
#include "core/content/game_data.h"
#include "core/run/player_entry.h"
#include "core/run/player_run_data.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/io/localizer.h"
#include "engine/io/resources.h"

int main(int argc, char** argv) {
    CLI::App app{"Prints cards' tooltip texts from the shipped content."};
    std::string dataDir = MARROWVALE_DATA_DIR;
    std::string language = "zh-CN";
    int cardNumber = 0;
    bool all = false;
    app.add_option("--data-dir", dataDir, "the resources root (the game's data/ folder)")
        ->check(CLI::ExistingDirectory)
        ->capture_default_str();
    app.add_option("--language", language, "the language of the texts")
        ->check(CLI::IsMember({"zh-CN", "en"}))
        ->capture_default_str();
    auto* card = app.add_option("--card", cardNumber, "the card number to print");
    auto* every = app.add_flag("--all", all, "print every card");
    card->excludes(every);
    every->excludes(card);
    try {
        app.parse(argc, argv);
        if (!all && card->count() == 0) throw CLI::RequiredError("--card or --all");
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : 2;
    }

    // Cards read their lock and level preferences: a fresh engine has a store with none.
    engine::Engine engine;
    engine::Log::SetLevel(engine::LogLevel::WARNING);
    engine::Resources::SetRoot(dataDir);
    if (!engine::Localizer::SetLanguage(language)) return 1;
    GameData* data = GameData::Instance();
    if (!data) {
        fmt::print(stderr, "the content under {} cannot be loaded\n", dataDir);
        return 1;
    }
    // A participant at the start of a run: what the shop shows before anything is bought.
    PlayerRunData runData{std::weak_ptr<PlayerEntry>()};
    runData.InitStats();

    bool found = false;
    for (const std::shared_ptr<CardBase>& each : CardTooltip::AllCards(*data)) {
        if (!all && each->CardNumber != cardNumber) continue;
        found = true;
        fmt::print("[{}]\n{}\n", each->CardNumber, CardTooltip::Describe(*each, runData));
    }
    if (!found) {
        fmt::print(stderr, "no card has the number {}\n", cardNumber);
        return 1;
    }
    return 0;
}
