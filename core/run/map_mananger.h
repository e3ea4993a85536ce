#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vector2.h"

/// The arena's ground in "GameLevel": its current extent. Found among the loaded scene objects on first use.
class MapMananger final : public engine::Component {
public:
    /// The map of the loaded scenes, or null.
    static MapMananger* Instance();

    /// The current half-extents of the map, in pixels.
    engine::Vector2 CurMapSize;

private:
    static engine::Ref<MapMananger> s_instance;
};
