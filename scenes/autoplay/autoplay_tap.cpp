/*
 * Finds a named object, takes the middle of its on-screen rectangle and queues a press and a
 * release there as touch input. A missing object, an inactive one and one without a RectTransform
 * all end in the same logged failure, with nothing queued.
 */
#include "scenes/autoplay/autoplay_tap.h"

#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

bool AutoplayTap::Tap(std::string_view name) {
    engine::SceneObject* object = engine::SceneManager::Get().Find(name);
    const engine::ui::RectTransform* rect =
        object && object->IsActiveInHierarchy() ? object->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!rect) {
        engine::Log::Error("autoplay: nothing named {} to tap on the screen", name);
        return false;
    }
    const engine::Vector2 centre = rect->ScreenRect().Center();
    // The UI counts screen pixels from the bottom, the pointer from the top.
    const engine::Vector2 touch{centre.x, static_cast<float>(engine::ui::UISystem::ScreenSize().height) - centre.y};
    engine::Log::Debug("autoplay: taps {}", name);
    // The press goes in before the release, both at the same point, so together they form a tap
    // and not a drag.
    engine::Input::QueueTouch(touch, true);
    engine::Input::QueueTouch(touch, false);
    return true;
}
