/*
 * Notes template paths, queues links and turns ids into records. ReadReference and ReadReferences
 * queue a link through Later; when it runs, the Find overload for the target type either fills
 * `out` and returns an empty string, or leaves `out` null and returns the message to report.
 */
#include "core/content/record_fields.h"

#include <algorithm>

#include "combat/cards/weapon_card.h"
#include "core/content/game_data.h"

void RecordFields::ReadTemplate(std::string_view key, std::string& path) {
    // Only a path that was read is noted, not a default kept because the key is missing.
    if (Read(key, path) && !path.empty()) m_links->NoteTemplate(m_fields.PathOf(key), path);
}

void RecordFields::Later(ContentLinks::Link link) {
    if (!m_record) {
        m_links->Add(std::move(link));
        return;
    }
    // The captured record stays alive until its link resolves, even when its reader left it out.
    m_links->Add([record = m_record, link = std::move(link)](const GameData& data) { link(data); });
}

std::string RecordFields::Find(const GameData& data, const std::string& name, std::shared_ptr<MonsterSettings>& out) {
    out = data.FindMonster(name);
    return out ? std::string() : fmt::format("names no monster of AllMonsters: \"{}\"", name);
}

std::string RecordFields::Find(const GameData& data, const std::string& id, std::shared_ptr<Effect>& out) {
    out = data.FindEffect(id);
    return out ? std::string() : fmt::format("no effect of AllEffects has the id \"{}\"", id);
}

std::string RecordFields::Find(const GameData& data, int number, std::shared_ptr<WeaponCard>& out) {
    // With duplicate card numbers the first weapon in the list wins. Entries must not be null,
    // since each one is dereferenced.
    auto it = std::ranges::find_if(data.AllWeapon, [&](const auto& weapon) { return weapon->CardNumber == number; });
    out = it == data.AllWeapon.end() ? nullptr : *it;
    return out ? std::string() : fmt::format("no weapon of AllWeapon has card number {}", number);
}

std::string RecordFields::Find(const GameData& data, int number, std::shared_ptr<CardBase>& out) {
    out = data.FindCard(number);
    return out ? std::string() : fmt::format("no card has card number {}", number);
}
