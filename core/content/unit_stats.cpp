/*
 * Resolves a unit's template path against the registry and caches the outcome.
 */
#include "core/content/unit_stats.h"

#include "engine/core/log.h"
#include "engine/core/templates.h"

const std::string& UnitStats::Template() {
    if (!m_template) {
        bool registered = engine::TemplateRegistry::Get().Has(TemplatePath);
        if (!registered) engine::Log::Error("UnitStats: no unit template at '{}'", TemplatePath);
        // A failed lookup is cached as an empty string, so a later change of TemplatePath shows
        // only after ReleaseCachedTemplate.
        m_template = registered ? TemplatePath : std::string();
    }
    return *m_template;
}
