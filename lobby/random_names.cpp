/*
 * Picks nicknames from a fixed table, by a random draw or by a number.
 */
#include "lobby/random_names.h"

#include <fmt/format.h>

#include <memory>
#include <stdexcept>

#include "core/framework/port.h"
#include "engine/core/random.h"

void RandomNames::Install() {
    Port<RandomNamesPort>::Install(std::make_unique<RandomNames>());
}

std::string RandomNames::GetRandomName() {
    const int index = engine::Random::Range(0, static_cast<int>(RandomNameArray.size()));
    return std::string(RandomNameArray[static_cast<size_t>(index)]);
}

std::string RandomNames::GetRandomName(long id) {
    if (id < 0) throw std::out_of_range(fmt::format("no nickname for the negative id {}", id));
    // With 3140 names, id 3142 wraps round to entry 2. The negative check has to come before the
    // unsigned cast.
    return std::string(RandomNameArray[static_cast<size_t>(id) % RandomNameArray.size()]);
}
