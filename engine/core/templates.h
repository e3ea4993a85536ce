#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class SceneObject;
class Transform;

/// Builds the components and children of a template's root object.
using TemplateBuilder = std::function<void(SceneObject& root)>;

/// Object templates by resources path; `Instantiate` builds a fresh object tree from one. The one registry of
/// what content may name as a template: the content check asks it for every template path in the data.
class TemplateRegistry final {
public:
    static TemplateRegistry& Get();

    /// Adds the template at `path`. A path registered before keeps its first builder and the second is logged
    /// as an error: two builders for one path would leave the object to registration order.
    void Register(std::string path, TemplateBuilder builder);
    bool Has(std::string_view path) const;
    /// Builds the template under `parent` (or as a root of the active scene). The whole tree wakes after it is
    /// built, unless the builder left the root inactive. An unknown path is logged and yields null.
    SceneObject* Instantiate(std::string_view path, Transform* parent = nullptr) const;

private:
    std::map<std::string, TemplateBuilder, std::less<>> m_builders;
};

/// Shorthand for `TemplateRegistry::Get().Instantiate`.
SceneObject* Instantiate(std::string_view path, Transform* parent = nullptr);

}  // namespace engine
