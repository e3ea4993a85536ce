/*
 * Hands out tips in turn and grows by one copy when the next in turn is busy or destroyed, without
 * searching for another free one.
 */
#include "ui/tips/tip_pool.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/templates.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

std::shared_ptr<TipView> TipPool::Take(engine::Transform& parent) {
    if (m_index >= m_views.size()) m_index = 0;
    // The size check covers an empty pool. Nothing here sets `busy`, so the caller must before the
    // next call.
    if (m_index < m_views.size() && m_views[m_index]->IsFree()) return m_views[m_index++];
    engine::SceneObject* copy = engine::Instantiate(m_templatePath, &parent);
    if (!copy) return nullptr;
    auto view = std::make_shared<TipView>(TipView::Of(*copy));
    if (!view->text) {
        engine::Log::Error("TipPool: template {} has no text on its root; no tip is shown", m_templatePath);
        engine::Destroy(*copy);
        return nullptr;
    }
    view->rect->SetLocalScale(engine::Vector2::Zero());
    m_views.push_back(view);
    return view;
}
