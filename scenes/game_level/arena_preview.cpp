/*
 * Moves its object by keyboard and keeps it inside the map, while a short routine begun in Start
 * sets the map's size. Update does not wait for that routine: it reads the current size each
 * frame, so a change takes effect at once.
 */
#include "scenes/game_level/arena_preview.h"

#include <algorithm>

#include "core/run/map_mananger.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"

namespace {

// Opposite keys held together cancel to 0, and holding both keys of one direction still counts
// once.
float Axis(engine::KeyCode negative, engine::KeyCode altNegative, engine::KeyCode positive,
           engine::KeyCode altPositive) {
    using engine::Input;
    float value = 0.0f;
    if (Input::GetKey(negative) || Input::GetKey(altNegative)) value -= 1.0f;
    if (Input::GetKey(positive) || Input::GetKey(altPositive)) value += 1.0f;
    return value;
}

}  // namespace

void ArenaPreview::Start() {
    StartRoutine("EnterWave", EnterWave());
}

engine::Routine ArenaPreview::EnterWave() {
    // The map picks its look at the end of its first frame; a wave enters after that.
    co_await engine::WaitForSeconds{0.1f};
    if (MapMananger* map = MapMananger::Instance()) map->SetMapSize(1.0f);
}

void ArenaPreview::Update() {
    using engine::KeyCode;
    engine::Vector2 direction{Axis(KeyCode::A, KeyCode::LEFT, KeyCode::D, KeyCode::RIGHT),
                              Axis(KeyCode::S, KeyCode::DOWN, KeyCode::W, KeyCode::UP)};
    engine::Transform& transform = GetTransform();
    // Normalizing keeps diagonals at the same speed: W and D together give about 177 pixels a
    // second on each axis, not 250.
    engine::Vector2 position = transform.Position() + direction.Normalized() * (SPEED * engine::Time::deltaTime());
    // CurMapSize serves as a half-extent: an x of 800 allows -800 to 800. Without a map the
    // position is not limited.
    if (const MapMananger* map = MapMananger::Instance()) {
        position.x = std::clamp(position.x, -map->CurMapSize.x, map->CurMapSize.x);
        position.y = std::clamp(position.y, -map->CurMapSize.y, map->CurMapSize.y);
    }
    transform.SetPosition(position);
}
