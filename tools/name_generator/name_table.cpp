/*
 * Fills the nickname and English tables by rejection: candidates are drawn, tested and kept until
 * enough distinct ones are found. Build passes one SeededDraw through both tables, nicknames
 * first, so the English names depend on how many draws the nicknames used. Changing a nickname
 * pool, a rule or the order of the two calls can therefore change both tables for the same seed.
 */
#include "tools/name_generator/name_table.h"

#include <fmt/format.h>

#include <functional>
#include <stdexcept>
#include <unordered_set>

#include "lobby/random_names.h"
#include "tools/name_generator/english_name_pools.h"
#include "tools/name_generator/nickname_composer.h"
#include "tools/name_generator/nickname_rules.h"
#include "tools/name_generator/seeded_draw.h"

namespace {

// Enough tries for pools many times larger than the table; running out means a pool was cut too far.
constexpr size_t TRIES_PER_NAME = 200;

// Returns the names in the order drawn; the set just detects repeats. The tries are a budget for
// the whole table, so 100 names share 20,000 draws, and rejected or repeated candidates count too.
// A count of zero returns an empty list without drawing.
std::vector<std::string> DistinctNames(size_t count, const std::function<std::string()>& candidate,
                                       const std::function<bool(const std::string&)>& fits, const char* table) {
    std::vector<std::string> names;
    std::unordered_set<std::string> taken;
    for (size_t tries = 0; names.size() < count; ++tries) {
        if (tries == count * TRIES_PER_NAME)
            throw std::runtime_error(fmt::format("the word pools give too few distinct names for the {}", table));
        std::string name = candidate();
        // The set takes its own copy of the name before it is moved into the list.
        if (fits(name) && taken.insert(name).second) names.push_back(std::move(name));
    }
    return names;
}

std::string EnglishName(SeededDraw& draw) {
    std::string name(draw.Pick(EnglishNamePools::GivenNames()));
    // A few players give only their first name.
    if (!draw.Percent(3)) {
        name += ' ';
        name += draw.Pick(EnglishNamePools::Surnames());
    }
    return name;
}

// Counts bytes including the space, which equals characters here because both English pools are
// ASCII.
bool FitsEnglishTable(const std::string& name) {
    return name.size() >= 3 && name.size() <= 19;
}

}  // namespace

NameTable NameTable::Build(uint32_t seed) {
    SeededDraw draw(seed);
    NameTable table;
    table.nicknames = DistinctNames(
        RandomNames::NAME_COUNT, [&] { return NicknameComposer::Compose(draw); },
        [](const std::string& name) { return NicknameRules::FitsTable(name); }, "nickname table");
    table.englishNames = DistinctNames(
        RandomNames::ENGLISH_NAME_COUNT, [&] { return EnglishName(draw); }, FitsEnglishTable, "English table");
    return table;
}
