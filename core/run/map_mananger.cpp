/*
 * Picks a random map look at the end of the first frame and colours the ground, or the circle in
 * Live mode, and the local player's running smoke with it. SetMapSize then rescales the map on
 * request and, once a look is chosen, scatters that look's ornaments a single time. It also writes
 * MapScale and CurMapSize, which the scattering and the circle's shrinking read, so both depend on
 * its latest call. The remaining methods answer where the Live circle is, from its collider or its
 * four marker transforms.
 */
#include "core/run/map_mananger.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/framework/app_state.h"
#include "core/framework/port.h"
#include "core/framework/scene_instance.h"
#include "core/players/first_player_controller.h"
#include "core/players/player_references.h"
#include "core/run/game_manager.h"
#include "engine/core/engine.h"
#include "engine/core/int_conversion.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

engine::Ref<MapMananger> MapMananger::s_instance;

namespace {

// A "map_size" stat at or below −100 would collapse or mirror the map; keep it a small positive size instead.
constexpr float MIN_MAP_FACTOR = 0.1f;
// Twenty times the authored ground is far past any stat a run reaches; beyond it sizes overflow the physics.
constexpr float MAX_MAP_FACTOR = 20.0f;
// Past this many the ornaments cost more frames and memory than they add to the look.
constexpr float MAX_ORNAMENTS = 4000.0f;

}  // namespace

MapMananger* MapMananger::Instance() {
    return FindSceneInstance(s_instance);
}

void MapMananger::Awake() {
    Port<MapSizePort>::Attach(*this);
}

// Records the circle's scale before anything here changes it. SetMapSize and SetLiveModeCircleSize
// both work from that record; taking it from an already shrunk circle would make the shrinking
// build up.
void MapMananger::Start() {
    CurMapSize = MapSize;
    if (engine::SpriteRenderer* circle = LiveModeCircle.Get()) LiveModeCircleSize = circle->GetTransform().LocalScale();
    StartRoutine("RandomSpawnMapRoutine", RandomSpawnMapRoutine());
}

engine::Routine MapMananger::RandomSpawnMapRoutine() {
    // The rest of the frame runs first, which gives the local player time to be set up before
    // TintRunSmoke looks for it.
    co_await engine::WaitForEndOfFrame{};
    if (mapInfors.empty()) {
        engine::Log::Error("{}: no map look to choose from", Name());
        co_return;
    }
    // The result is used directly as an index, so this relies on the integer Range leaving out its
    // upper bound: with three looks it must give 0, 1 or 2. Until this line runs, m_chosen is -1
    // and SetMapSize places no ornaments.
    m_chosen = engine::Random::Range(0, static_cast<int>(mapInfors.size()));
    m_mapColor = mapInfors[static_cast<size_t>(m_chosen)].Color;
    engine::SpriteRenderer* ground = background.Get();
    if (ground) ground->SetColor(m_mapColor);
    TintRunSmoke();
    if (engine::SpriteRenderer* circle = LiveModeCircle.Get()) {
        circle->GetSceneObject().SetActive(AppState::Instance().IsLive());
        if (AppState::Instance().IsLive()) {
            // In Live mode the look's colour moves from the ground to the circle, and the ground
            // turns white. m_mapColor keeps the look's colour either way.
            if (ground) ground->SetColor(engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
            circle->SetColor(m_mapColor);
        }
    }
}

// Follows the references from the match to the smoke and stops at the first null one, so a scene
// without a local player only logs a warning. It reads m_mapColor, so the look must be chosen
// first.
void MapMananger::TintRunSmoke() const {
    const GameManager* match = GameManager::Instance();
    const PlayerReferences* references = match ? match->LocalPlayerReferences.Get() : nullptr;
    const FirstPlayerController* player = references ? references->FirstPlayer.Get() : nullptr;
    engine::ParticleSystem* smoke = player ? player->RunSmoke.Get() : nullptr;
    if (!smoke) {
        engine::Log::Warning("{}: no local player's running smoke to tint", Name());
        return;
    }
    smoke->Settings().startColor = m_mapColor;
}

engine::Vector2 MapMananger::SetMapSize(float factor) {
    // Written so that NaN is caught too.
    if (!(factor >= MIN_MAP_FACTOR)) {
        engine::Log::Warning("{}: map size factor {} is floored to {}", Name(), factor, MIN_MAP_FACTOR);
        factor = MIN_MAP_FACTOR;
    } else if (factor > MAX_MAP_FACTOR) {
        engine::Log::Warning("{}: map size factor {} is capped at {}", Name(), factor, MAX_MAP_FACTOR);
        factor = MAX_MAP_FACTOR;
    }
    GetTransform().SetLocalScale({factor, factor});
    if (engine::Transform* bounds = CameraBounds.Get()) {
        // The camera bounds grow with the map but never drop below scale 1: factor 1.5 gives 1.5,
        // factor 0.5 gives 1.
        float boundsScale = std::max(1.0f, factor);
        bounds->SetLocalScale({boundsScale, boundsScale});
    }
    // Computed from the authored MapSize and not from the last result, so repeated calls don't
    // compound: a half-extent of 1000 becomes 1200 at factor 1.2 and then 1500 at factor 1.5.
    CurMapSize = MapSize * factor;
    MapScale = factor;
    // Puts the circle back to its recorded scale, undoing any shrink since the previous call.
    if (engine::SpriteRenderer* circle = LiveModeCircle.Get()) circle->GetTransform().SetLocalScale(LiveModeCircleSize);
    // Before a look is chosen there is nothing to scatter; the next call places them.
    if (!m_ornamentsPlaced && m_chosen >= 0) {
        // Set before the scattering, so an early return inside ScatterOrnaments is not retried at
        // the next call.
        m_ornamentsPlaced = true;
        ScatterOrnaments();
    }
    return CurMapSize;
}

// Needs a valid m_chosen, and needs MapScale and CurMapSize already updated, which is why
// SetMapSize calls it last.
void MapMananger::ScatterOrnaments() {
    engine::SpriteRenderer* ground = background.Get();
    if (!ground) return;
    const std::vector<std::shared_ptr<const engine::Sprite>>& sprites =
        mapInfors[static_cast<size_t>(m_chosen)].Ornamentals;
    const double authored = static_cast<double>(OrnamentCount);
    // The count follows the scale but never falls below the authored number: 150 ornaments become
    // 300 at scale 2 and stay 150 at scale 0.5.
    const double wanted = std::max(authored, static_cast<double>(MapScale) * authored);
    if (wanted > MAX_ORNAMENTS) {
        engine::Log::Warning("{}: {} ornaments at map scale {} are capped at {}", Name(), wanted, MapScale,
                             MAX_ORNAMENTS);
    }
    const int count = engine::TruncateToInt(std::min<double>(wanted, MAX_ORNAMENTS), "MapMananger ornament count");
    // Cancels the ground's enlargement: at map scale 2 an ornament gets local scale 0.5 and looks
    // its normal size. On a map smaller than authored the scale stays 1, so ornaments shrink along
    // with the ground.
    const float scale = std::min(1.0f, 1.0f / MapScale);
    for (int i = 0; i < count; ++i) {
        engine::SceneObject* ornament = engine::Instantiate(OrnamentTemplate, &ground->GetTransform());
        // The same template is used on each pass, so one failure ends the loop.
        if (!ornament) return;
        // Multiplying a point of the unit circle by the two half-extents spreads the ornaments
        // over an ellipse around the world origin, leaving the corners of the map's rectangle
        // empty.
        engine::Vector2 spot = engine::Random::InsideUnitCircle();
        // Placed in world units, under a ground that is already scaled by the factor.
        ornament->GetTransform().SetPosition({CurMapSize.x * spot.x, CurMapSize.y * spot.y});
        ornament->GetTransform().SetLocalScale({scale, scale});
        if (auto* renderer = ornament->GetComponent<engine::SpriteRenderer>(); renderer && !sprites.empty()) {
            renderer->SetSprite(
                sprites[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(sprites.size())))]);
        }
    }
}

void MapMananger::SetLiveModeCircleSize(float t) {
    engine::SpriteRenderer* circle = LiveModeCircle.Get();
    if (!circle) return;
    t = std::clamp(t, 0.0f, 1.0f);
    // With MapScale 2, `t` = 0 gives half the recorded scale, 0.5 gives three quarters and 1 all
    // of it. SetMapSize keeps MapScale at 0.1 or more, so the division stays finite.
    engine::Vector2 smallest = LiveModeCircleSize / MapScale;
    circle->GetTransform().SetLocalScale(smallest + (LiveModeCircleSize - smallest) * t);
}

bool MapMananger::IsInLiveModeCircleArea(engine::Vector2 point) const {
    const engine::PolygonCollider2D* area = LiveModeCircleCollider2D.Get();
    return area && area->OverlapPoint(point);
}

std::optional<MapMananger::CircleArea> MapMananger::LiveModeCircleArea() const {
    const engine::PolygonCollider2D* area = LiveModeCircleCollider2D.Get();
    if (!area || !area->IsSimulated()) return std::nullopt;
    const engine::Transform& placement = area->GetTransform();
    const engine::Vector2 centre = placement.TransformPoint(area->Offset());
    const std::vector<engine::Vector2>& points = area->Points();
    // The nearest edge bounds the circle that fits inside the polygon.
    float radius = std::numeric_limits<float>::max();
    for (size_t i = 0; i < points.size(); ++i) {
        const engine::Vector2 a = placement.TransformPoint(area->Offset() + points[i]);
        // The modulo joins the last point back to the first, closing the outline.
        const engine::Vector2 b = placement.TransformPoint(area->Offset() + points[(i + 1) % points.size()]);
        const engine::Vector2 edge = b - a;
        const float length = edge.Magnitude();
        // Two equal neighbouring points form an edge of no length, which would divide by zero
        // below.
        if (length <= 0.0f) continue;
        const engine::Vector2 toCentre = centre - a;
        // The cross product divided by the edge's length is the centre's distance from the edge's
        // line. For an edge from (0, 0) to (4, 0) and a centre at (1, 3) it is |4 * 3 - 0 * 1| / 4
        // = 3.
        radius = std::min(radius, std::abs(edge.x * toCentre.y - edge.y * toCentre.x) / length);
    }
    // No edge was usable, because the polygon has no points or they all coincide.
    if (radius == std::numeric_limits<float>::max()) return std::nullopt;
    return CircleArea{centre, radius};
}

// Markers 0 and 1 set the x range, markers 2 and 3 the y range, so the order of LiveModeCirclePos
// matters. The point lies in the upright box they span and is not tested against the collider. A
// missing marker counts as the world origin.
engine::Vector2 MapMananger::GetRandPosInLiveModeCircleArea() const {
    auto at = [&](size_t i) {
        const engine::Transform* marker = LiveModeCirclePos[i].Get();
        return marker ? marker->Position() : engine::Vector2::Zero();
    };
    float x = engine::Random::Range(at(0).x, at(1).x);
    float y = engine::Random::Range(at(2).y, at(3).y);
    return {x, y};
}
