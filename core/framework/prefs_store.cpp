/*
 * Passes each getter and setter straight to PlayerPrefs under a key constant of the class. Nothing
 * is cached here, so a read asks the preferences anew and supplies its own default when the key is
 * absent.
 */
#include "core/framework/prefs_store.h"

#include "engine/io/player_prefs.h"

using engine::PlayerPrefs;

namespace {
// One key per item, so counters stay apart: the item name "Axe" gives "WeaponOrPropLock_Axe".
// Changing the prefix orphans the stored counters.
std::string LockKey(std::string_view itemName) {
    return std::string(PrefsStore::WEAPON_OR_PROP_LOCK) + std::string(itemName);
}
}  // namespace

PrefsStore& PrefsStore::Instance() {
    static PrefsStore instance;
    return instance;
}

std::string PrefsStore::GetPlayerName() const {
    return PlayerPrefs::GetString(PLAYER_NAME, "");
}
void PrefsStore::SetPlayerName(std::string_view name) {
    PlayerPrefs::SetString(PLAYER_NAME, name);
}
int PrefsStore::GetMixModeTicket() const {
    return PlayerPrefs::GetInt(MIX_MODE_TICKET, 1);
}
void PrefsStore::SetMixModeTicket(int tickets) {
    PlayerPrefs::SetInt(MIX_MODE_TICKET, tickets);
}
int PrefsStore::GetMixModeAdNum() const {
    return PlayerPrefs::GetInt(MIX_MODE_AD_NUM, 0);
}
void PrefsStore::SetMixModeAdNum(int count) {
    PlayerPrefs::SetInt(MIX_MODE_AD_NUM, count);
}
int PrefsStore::GetWeaponOrPropLock(std::string_view itemName) const {
    return PlayerPrefs::GetInt(LockKey(itemName), 0);
}
void PrefsStore::SetWeaponOrPropLock(std::string_view itemName, int value) {
    PlayerPrefs::SetInt(LockKey(itemName), value);
}
