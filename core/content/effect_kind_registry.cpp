/*
 * Keeps the table from kind names to the functions that build their effects. Game() fills it
 * through EffectKinds::RegisterAll, and lookups afterwards go through Find and Kinds, which change
 * nothing.
 */
#include "core/content/effect_kind_registry.h"

#include <cassert>

#include "combat/effects/effect_kinds.h"
#include "engine/core/log.h"

const EffectKindRegistry& EffectKindRegistry::Game() {
    static const EffectKindRegistry registry = [] {
        EffectKindRegistry kinds;
        EffectKinds::RegisterAll(kinds);
        return kinds;
    }();
    return registry;
}

const EffectKindRegistry::Reader* EffectKindRegistry::Find(std::string_view kind) const {
    auto it = m_readers.find(kind);
    // The address leads into a map node, which later insertions do not move.
    return it == m_readers.end() ? nullptr : &it->second;
}

std::vector<std::string> EffectKindRegistry::Kinds() const {
    std::vector<std::string> kinds;
    for (const auto& [kind, reader] : m_readers)
        kinds.push_back(kind);
    return kinds;
}

void EffectKindRegistry::Add(std::string kind, Reader reader) {
    // emplace leaves an existing entry untouched, so with assertions compiled out the program runs
    // on with the first reader.
    auto [it, fresh] = m_readers.emplace(std::move(kind), std::move(reader));
    if (!fresh) engine::Log::Error("effect kind \"{}\" is registered twice; the first reader stays", it->first);
    assert(fresh);
}
