/*
 * Keeps template builders by path and runs one on a newly created object to make a tree. The root
 * is placed under the parent or in the active scene before its builder runs inside a lifecycle
 * batch.
 */
#include "engine/core/templates.h"

#include "engine/core/engine.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace engine {

TemplateRegistry& TemplateRegistry::Get() {
    return Engine::Current().Templates();
}

void TemplateRegistry::Register(std::string path, TemplateBuilder builder) {
    auto [it, fresh] = m_builders.try_emplace(std::move(path), std::move(builder));
    // Logs the stored key, because `path` has been passed on as an rvalue.
    if (!fresh) Log::Error("template '{}' is registered twice; the first builder stays", it->first);
}

bool TemplateRegistry::Has(std::string_view path) const {
    return m_builders.find(path) != m_builders.end();
}

SceneObject* TemplateRegistry::Instantiate(std::string_view path, Transform* parent) const {
    auto it = m_builders.find(path);
    if (it == m_builders.end()) {
        Log::Error("no template at '{}'", path);
        return nullptr;
    }
    // The object is named after the last path segment: `ui/panel` gives `panel`. Without a slash
    // `rfind` returns `npos`, and adding 1 wraps to 0, which keeps the whole path.
    std::string name(path.substr(path.rfind('/') + 1));
    SceneObject* root = nullptr;
    if (parent) {
        root = &parent->GetSceneObject().CreateChild(std::move(name));
    } else if (Scene* scene = SceneManager::Get().GetActiveScene()) {
        root = &scene->CreateObject(std::move(name));
    } else {
        Log::Error("template '{}': no scene is loaded to hold it", path);
        return nullptr;
    }
    Lifecycle& lifecycle = Engine::Current().GetLifecycle();
    lifecycle.BeginBatch();
    Guarded(path, "template builder", [&] { it->second(*root); });
    lifecycle.EndBatch();
    return root;
}

SceneObject* Instantiate(std::string_view path, Transform* parent) {
    return TemplateRegistry::Get().Instantiate(path, parent);
}

}  // namespace engine
