#include "lobby/random_names.h"

#include <memory>

#include "core/framework/port.h"
#include "engine/core/random.h"

void RandomNames::Install() {
    Port<RandomNamesPort>::Install(std::make_unique<RandomNames>());
}

std::string RandomNames::GetRandomName() {
    int index = engine::Random::Range(0, static_cast<int>(NAMES.size()));
    return std::string(NAMES[static_cast<size_t>(index)]);
}
