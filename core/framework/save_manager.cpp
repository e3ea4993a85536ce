/*
 * Holds the settings record in memory and exchanges it with the preferences as one XML text, while
 * card progress goes straight to separate integer keys. Waking loads the record, and later changes
 * to the state reach the preferences only through Save. The progress functions are static and work
 * without an instance.
 */
#include "core/framework/save_manager.h"

#include "core/framework/character_roster_port.h"
#include "core/framework/port.h"
#include "core/framework/prefs_store.h"
#include "core/framework/scene_instance.h"
#include "engine/core/log.h"
#include "engine/io/player_prefs.h"

using engine::PlayerPrefs;

engine::Ref<SaveManager> SaveManager::s_instance;

namespace {
std::string Key(std::string_view name, std::string_view suffix) {
    return std::string(name) + std::string(suffix);
}
}  // namespace

// A duplicate manager has already destroyed its object when the call returns false, so it must not
// go on to load.
void SaveManager::Awake() {
    if (KeepFirstInstance(s_instance, *this)) Load();
}

void SaveManager::Load() {
    if (!PlayerPrefs::HasKey(SAVE_KEY)) {
        NewSave();
        return;
    }
    std::optional<SaveState::Reading> reading = SaveState::FromXml(PlayerPrefs::GetString(SAVE_KEY));
    if (!reading) engine::Log::Error("the settings record under \"save\" cannot be read; starting from a fresh one");
    // Only the state is moved out, so the list of unreadable names is still valid for the check
    // below. A partly read record is replaced too, not just one that failed as a whole.
    state = reading ? std::move(reading->state) : SaveState{};
    if (!reading || !reading->unreadable.empty()) ReplaceDamagedRecord();
}

void SaveManager::ReplaceDamagedRecord() {
    // The backup must come before Save, which overwrites the same key. Without a backup the stored
    // text stays as it is, and the session runs on the in-memory state.
    if (std::optional<std::string> backup = PlayerPrefs::Backup(SAVE_KEY)) {
        engine::Log::Warning("the stored settings record is kept under \"{}\"", *backup);
        Save();
    } else {
        engine::Log::Warning("the stored settings record cannot be backed up, so it is not replaced");
    }
}

void SaveManager::NewSave() {
    state = SaveState{};
    if (Save()) {
        engine::Log::Info("Creating new save file");
    } else {
        engine::Log::Warning("a fresh settings record is used, but the preferences cannot be saved");
    }
}

bool SaveManager::Save() {
    return PlayerPrefs::SetString(SAVE_KEY, state.ToXml());
}

void SaveManager::UpdateCharacterMaxLevel(std::string_view name, int level) {
    std::string key = Key(name, PrefsStore::LEVEL_SUFFIX);
    // The default of -1 lies below level 0, so a first result of 0 is still recorded.
    if (PlayerPrefs::GetInt(key, -1) < level) PlayerPrefs::SetInt(key, level);
}

void SaveManager::UpdateLockState(std::string_view name, int value) {
    PlayerPrefs::SetInt(Key(name, PrefsStore::LOCK_SUFFIX), value);
}

void SaveManager::UpdateEndLessMaxLevel(std::string_view name, int level, int difficulty) {
    std::string difficultyKey = Key(name, PrefsStore::END_LESS_DIFF_SUFFIX);
    std::string levelKey = Key(name, PrefsStore::END_LESS_LEVEL_SUFFIX);
    int storedDifficulty = PlayerPrefs::GetInt(difficultyKey, -1);
    int storedLevel = PlayerPrefs::GetInt(levelKey, -1);
    // With difficulty 2 and level 30 stored, difficulty 3 at level 5 replaces both values, and so
    // does difficulty 2 at level 31. Difficulty 1 at level 99 changes nothing. Both keys are
    // written together because the level only has meaning with its difficulty.
    if (storedDifficulty < difficulty || (storedDifficulty == difficulty && storedLevel < level)) {
        PlayerPrefs::SetInt(difficultyKey, difficulty);
        PlayerPrefs::SetInt(levelKey, level);
    }
}

bool SaveManager::CheckPassLevelState(int difficulty) {
    for (const std::string& name : Port<CharacterRosterPort>::Get().CharacterNames()) {
        // A character without a stored result counts as -1, so asking for difficulty 0 still
        // requires a recorded one.
        if (PlayerPrefs::GetInt(Key(name, PrefsStore::LEVEL_SUFFIX), -1) >= difficulty) return true;
    }
    return false;
}
