#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_manager.h"

/// The game's scene loader; `ins` is the one that woke last.
class SceneMgr final : public engine::Component {
public:
    static SceneMgr* ins() { return s_ins.Get(); }

    void Awake() override { s_ins = this; }

    /// Loads the scene in place of every loaded one through `ins`, or directly while there is none.
    static void Load(std::string_view name);

    /// Loads the scene in place of every loaded one, at the end of this frame.
    void LoadLevel(std::string_view name);
    /// Loads the scene on top of the loaded ones, at the end of this frame.
    void LoadLevelAdditive(std::string_view name);
    engine::SceneOperation UnloadLevel(std::string_view name);

private:
    static engine::Ref<SceneMgr> s_ins;
};
