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

void SaveManager::Awake() {
    if (KeepFirstInstance(s_instance, *this)) Load();
}

void SaveManager::Load() {
    if (!PlayerPrefs::HasKey(SAVE_KEY)) {
        NewSave();
        return;
    }
    std::optional<SaveState> loaded = SaveState::FromXml(PlayerPrefs::GetString(SAVE_KEY));
    if (!loaded) {
        engine::Log::Error("the settings record under \"save\" cannot be read; starting from a fresh one");
        NewSave();
        return;
    }
    state = std::move(*loaded);
}

void SaveManager::NewSave() {
    state = SaveState{};
    Save();
    engine::Log::Info("Creating new save file");
}

void SaveManager::Save() {
    PlayerPrefs::SetString(SAVE_KEY, state.ToXml());
}

void SaveManager::UpdateCharacterMaxLevel(std::string_view name, int level) {
    std::string key = Key(name, PrefsStore::LEVEL_SUFFIX);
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
    if (storedDifficulty < difficulty || (storedDifficulty == difficulty && storedLevel < level)) {
        PlayerPrefs::SetInt(difficultyKey, difficulty);
        PlayerPrefs::SetInt(levelKey, level);
    }
}

bool SaveManager::CheckPassLevelState(int difficulty) {
    for (const std::string& name : Port<CharacterRosterPort>::Get().CharacterNames()) {
        if (PlayerPrefs::GetInt(Key(name, PrefsStore::LEVEL_SUFFIX), -1) >= difficulty) return true;
    }
    return false;
}
