#pragma once

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/ref.h"

/// Base of scene components of which the first to wake wins; a later one destroys its own scene object while
/// waking. Nothing keeps it across scene loads. Subclasses overriding Awake call this one first and stop when
/// `IsDuplicate()` says so.
template <class T>
class SingletonComponent : public engine::Component {
public:
    /// The kept instance, or null; never creates one.
    static T* Instance() { return s_instance.Get(); }

    void Awake() override {
        if (s_instance.Get()) {
            m_duplicate = true;
            engine::DestroyImmediate(GetSceneObject());
            return;
        }
        s_instance = GetComponent<T>();
    }

    void OnDestroy() override {
        if (s_instance.Get() == this) s_instance.Reset();
    }

protected:
    bool IsDuplicate() const { return m_duplicate; }

private:
    static inline engine::Ref<T> s_instance;
    bool m_duplicate = false;
};
