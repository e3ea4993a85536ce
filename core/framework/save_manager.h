#pragma once

#include <string>
#include <string_view>

#include "core/framework/save_state.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

/// Keeps the settings record and writes the per-card progress keys (best level, unlocks, endless records).
/// Lives for the process.
class SaveManager final : public engine::Component {
public:
    static constexpr std::string_view SAVE_KEY = "save";

    static SaveManager* Instance() { return s_instance.Get(); }

    void Awake() override;

    /// Reads the record under "save", making a fresh one when there is none. A damaged record keeps the fields that
    /// read; its text is first kept under a backup key, so the player loses nothing.
    void Load();
    /// Starts from the defaults and stores them; "Creating new save file" only when they were saved.
    void NewSave();
    /// Whether the record was saved (not so when the preference file cannot be written).
    bool Save();

    /// Keeps the highest difficulty won with the character `name`.
    static void UpdateCharacterMaxLevel(std::string_view name, int level);
    static void UpdateLockState(std::string_view name, int value);
    /// Keeps the best endless result, by difficulty first and then by level.
    static void UpdateEndLessMaxLevel(std::string_view name, int level, int difficulty);
    /// Whether some character (as `CharacterRosterPort` names them) has won at least `difficulty`.
    static bool CheckPassLevelState(int difficulty);

    SaveState state;

private:
    /// Backs up the stored text, then stores `state` in its place.
    void ReplaceDamagedRecord();

    static engine::Ref<SaveManager> s_instance;
};
