#pragma once

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/vector2.h"

namespace engine::ui {

class Canvas;
class Graphic;

/// One graphic under a screen point, as the event system's raycast finds it.
struct RaycastResult {
    Ref<SceneObject> object;
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;
    /// Screen pixels from the lower-left corner, y up.
    Vector2 screenPosition;

    bool IsValid() const { return static_cast<bool>(object); }
};

}  // namespace engine::ui
