#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/framework/map_size_port.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/vector2.h"

namespace engine {
class PolygonCollider2D;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace engine

/// The arena's ground in "GameLevel": picks one of the authored map looks when the run scene starts, scales the
/// map at every wave entry, scatters ornaments once, and in Live mode shows the shrinking safe circle.
class MapMananger final : public engine::Component, public MapSizePort {
public:
    /// One authored map look.
    struct MapInfor {
        std::string Name;
        engine::Color Color;
        std::vector<std::shared_ptr<const engine::Sprite>> Ornamentals;
    };
    /// A round area in world pixels.
    struct CircleArea {
        engine::Vector2 centre;
        float radius = 0.0f;
    };

    /// The map of the loaded scenes, looked up again after the kept one is gone; null when none.
    static MapMananger* Instance();

    /// Serves the framework's map helpers from now on.
    void Awake() override;
    void Start() override;

    engine::Vector2 CurrentMapSize() const override { return CurMapSize; }

    engine::Routine RandomSpawnMapRoutine();
    /// Scales the map by `factor` (kept to [0.1, 20], logged when outside), scatters the ornaments the first time
    /// (at most 4000), and returns the new `CurMapSize`.
    engine::Vector2 SetMapSize(float factor);
    /// Shrinks the Live circle: 1 gives its authored scale, 0 that scale divided by `MapScale`; `t` is clamped
    /// to [0, 1].
    void SetLiveModeCircleSize(float t);
    bool IsInLiveModeCircleArea(engine::Vector2 point) const;
    /// The safe area as the largest circle inside its collider, as it stands now; none while the circle is not
    /// shown (outside Live mode).
    std::optional<CircleArea> LiveModeCircleArea() const;
    engine::Vector2 GetRandPosInLiveModeCircleArea() const;
    engine::Color MapColor() const { return m_mapColor; }

    // Set by the scene.
    engine::Ref<engine::SpriteRenderer> background;
    std::string OrnamentTemplate;
    engine::Ref<engine::Transform> CameraBounds;
    engine::Ref<engine::SpriteRenderer> LiveModeCircle;
    engine::Ref<engine::PolygonCollider2D> LiveModeCircleCollider2D;
    std::array<engine::Ref<engine::Transform>, 4> LiveModeCirclePos;
    engine::Vector2 MapSize;
    int OrnamentCount = 150;
    std::vector<MapInfor> mapInfors;

    /// The current half-extents of the map, in pixels.
    engine::Vector2 CurMapSize;
    engine::Vector2 LiveModeCircleSize = engine::Vector2::One();
    float MapScale = 1.0f;

private:
    void ScatterOrnaments();
    /// The local player's running smoke takes the ground's colour.
    void TintRunSmoke() const;

    static engine::Ref<MapMananger> s_instance;

    engine::Color m_mapColor;
    bool m_ornamentsPlaced = false;
    int m_chosen = -1;
};
