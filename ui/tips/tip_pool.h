#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/tips/tip_view.h"

namespace engine {
class Transform;
}

/// Reusable tips of one template, taken round-robin: the entry at the index is taken when it is free, otherwise a
/// new copy of the template is built under the parent and added (the index stays).
class TipPool final {
public:
    /// `templatePath` names a template of `engine::TemplateRegistry`.
    explicit TipPool(std::string templatePath) : m_templatePath(std::move(templatePath)) {}

    /// A free tip, new or reused; null (logged by the registry) when the template cannot be built. Copies start
    /// hidden, at scale zero.
    std::shared_ptr<TipView> Take(engine::Transform& parent);
    size_t Size() const { return m_views.size(); }
    const std::string& TemplatePath() const { return m_templatePath; }

private:
    std::string m_templatePath;
    std::vector<std::shared_ptr<TipView>> m_views;  // shared with the animations that free them
    size_t m_index = 0;
};
