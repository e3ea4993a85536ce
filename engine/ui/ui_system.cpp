/*
 * Keeps the list of enabled canvases and feeds it to layout, drawing and pointer raycasts. Each of
 * these starts from `SortedCanvases`, which drops dead references and sorts afresh, so layout and
 * drawing go back to front and a raycast walks the same order reversed. `Add` and `Remove` change
 * the list and also tell the event system that its targets may have changed.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rebuilder.h"

namespace engine::ui {

UISystem::UISystem(Engine& engine) : m_engine(engine), m_events(*this) {
    RenderSystem::Get(engine).AddOverlay(*this);
}

UISystem::~UISystem() {
    // Systems go last-added first, so the render system this one was built on is normally still there.
    if (RenderSystem* render = RenderSystem::Find(m_engine)) render->RemoveOverlay(*this);
}

UISystem* UISystem::Find() {
    return Engine::FindCurrentSystem<UISystem>();
}

UISystem& UISystem::Get() {
    Engine& engine = Engine::Current();
    return engine.GetOrAddSystem<UISystem>(engine);
}

PixelSize UISystem::ScreenSize() {
    const RenderSystem* render = RenderSystem::Find();
    return render ? render->ScreenSize() : RenderSystem::REFERENCE_SIZE;
}

void UISystem::RaycastTargetsChanged() {
    // `Find`, not `Get`: a notice of change must not create a UI system, and without one there is
    // nothing to mark.
    if (UISystem* system = Find()) system->m_events.MarkTargetsChanged();
}

void UISystem::PollInput() {
    m_events.ProcessInput();
}

void UISystem::Animate() {
    for (Canvas* canvas : SortedCanvases())
        LayoutRebuilder::Rebuild(canvas->GetSceneObject());
}

void UISystem::Add(Canvas& canvas) {
    // A canvas added twice keeps its first place, which decides ties between equal sorting orders.
    if (std::find(m_canvases.begin(), m_canvases.end(), Ref<Canvas>(canvas)) == m_canvases.end()) {
        m_canvases.emplace_back(canvas);
    }
    m_events.MarkTargetsChanged();
}

void UISystem::Remove(Canvas& canvas) {
    std::erase(m_canvases, Ref<Canvas>(canvas));
    m_events.MarkTargetsChanged();
}

std::vector<Canvas*> UISystem::SortedCanvases() {
    // Dead references go first, because the loop below dereferences every entry.
    std::erase_if(m_canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
    std::vector<Canvas*> sorted;
    for (const Ref<Canvas>& canvas : m_canvases) {
        if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) sorted.push_back(canvas.Get());
    }
    // World canvases lie in the world, under every screen canvas whatever their orders.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Canvas* a, const Canvas* b) {
        // Orders count only within one kind: a world canvas of order 10 still comes before a
        // screen canvas of order 0.
        if (a->IsWorldSpace() != b->IsWorldSpace()) return a->IsWorldSpace();
        return a->SortingOrder() < b->SortingOrder();
    });
    return sorted;
}

void UISystem::RaycastAll(Vector2 screen, std::vector<RaycastResult>& out) {
    out.clear();
    std::vector<Canvas*> canvases = SortedCanvases();
    // What is drawn last lies on top, so the walk runs backwards to list the topmost hits first.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        (*it)->Raycast(screen, out);
}

void UISystem::DrawOverlay(RenderBackend& backend, PixelSize screen) {
    for (Canvas* canvas : SortedCanvases()) {
        LayoutRebuilder::Rebuild(canvas->GetSceneObject());
        canvas->Draw(backend, screen);
    }
}

}  // namespace engine::ui
