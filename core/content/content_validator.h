#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class TemplateRegistry;
}

class GameData;
class ProgressData;

/// Checks the invariants the game relies on in its content: enough waves and a boss at the end of a run, six
/// difficulties whose wave tables agree with the wave table and the regular run's number of waves, monster references
/// that resolve, sane spawn numbers and intervals, long enough colour tables, unique ids and names, Live-mode limits
/// that name cards, and template paths that the game's template registry holds. Each problem carries the path of the
/// record concerned, in the form the reader logs ("GameData.AllWaveData[3].GroupsData[0]...").
class ContentValidator final {
public:
    struct Problem {
        std::string path;
        std::string message;
    };

    /// Waves of a regular run.
    static constexpr int MIN_WAVE_COUNT = 20;
    /// Difficulty levels 0 to 5.
    static constexpr int DIFFICULTY_COUNT = 6;
    /// Tiers of weapons, items and upgrades run from 1 to this. Text and mask colours are looked up by tier but
    /// bounded by the length of `LevelColors`, so that array needs one entry more than the highest tier.
    static constexpr int MAX_TIER = 4;
    /// The shipped languages, whose term files must hold every term the content shows.
    static constexpr const char* LANGUAGES[] = {"zh-CN", "en"};

    /// The problems of loaded records; empty when they hold.
    std::vector<Problem> Validate(const GameData& data) const;
    std::vector<Problem> Validate(const ProgressData& data) const;

    /// Reads the GameData document at resources path `path` (with its includes) and checks it: the reading
    /// problems first, then those of the records, leaving out a record problem whose path was already reported
    /// while reading. Every template path a record names must be one of `templates`.
    std::vector<Problem> ValidateGameDataAsset(std::string_view path, const engine::TemplateRegistry& templates) const;
    std::vector<Problem> ValidateProgressDataAsset(std::string_view path) const;
    /// The item service document at `path`, its references resolved against `data`: elites, one set of five
    /// tiers per weapon class the weapons carry, and its templates among `templates`.
    std::vector<Problem> ValidateItemServiceAsset(std::string_view path, const GameData& data,
                                                  const engine::TemplateRegistry& templates) const;
    /// Every term the cards, effects and weapon texts of `data` show, in each shipped language.
    std::vector<Problem> ValidateTerms(const GameData& data) const;
    /// The content assets at the paths the game loads them from; with cards, also the item service and the terms.
    std::vector<Problem> ValidateResources(const engine::TemplateRegistry& templates) const;

private:
    /// What `ValidateGameDataAsset` does, its problems appended to `out`; the records read, or null.
    std::unique_ptr<GameData> ReadGameDataAsset(std::string_view path, const engine::TemplateRegistry& templates,
                                                std::vector<Problem>& out) const;
};
