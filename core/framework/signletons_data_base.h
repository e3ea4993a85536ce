#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/core/type_name.h"
#include "engine/io/resources.h"

/// Base of the content assets that exist once per process (`GameData`, `ProgressData`, `ItemService`): loaded
/// from "Singletons/{type name}" on first use and kept. T provides
/// `static std::unique_ptr<T> LoadAsset(const std::string& text, const std::string& path)`, which logs and returns
/// null for a document it cannot read.
template <class T>
class SignletonsDataBase {
public:
    static std::string Path() { return fmt::format("Singletons/{0}", engine::TypeName<T>()); }

    /// The kept asset, loaded on first use; null when the asset is missing or unreadable (callers fail on use).
    /// A failed load is reported once and not tried again until `Reset`.
    static T* Instance() {
        if (!m_instance && !m_loadFailed) {
            std::optional<std::string> text = engine::Resources::LoadText(Path());
            if (text) m_instance = T::LoadAsset(*text, Path());
            m_loadFailed = !m_instance;
        }
        return m_instance.get();
    }

    /// Forgets the kept asset, as at launch: the next `Instance` loads it again.
    static void Reset() {
        m_instance.reset();
        m_loadFailed = false;
    }
    /// Replaces the kept asset by `instance` (tests that build their content in code).
    static void SetInstance(std::unique_ptr<T> instance) {
        m_instance = std::move(instance);
        m_loadFailed = false;
    }

private:
    static inline std::unique_ptr<T> m_instance;
    static inline bool m_loadFailed = false;
};
