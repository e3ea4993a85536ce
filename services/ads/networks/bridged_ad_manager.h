#pragma once

#include <string>
#include <string_view>

#include "engine/android/message_receiver.h"
#include "engine/core/debug_build.h"
#include "engine/core/type_name.h"
#include "services/ads/ad_manager_registry.h"
#include "services/ads/cad_manager.h"
#include "services/ads/networks/ad_bridge_link.h"
#include "services/ads/networks/bridged_manager_descriptor.h"

/// Base of the managers of every network with an Android bridge. `T` is the manager class and answers a static
/// `Descriptor()`; the contract and the bridge's messages go to the shared `ADBridgeLink`, which reads it.
template <class T>
class BridgedADManager : public CADManager<T>, public engine::android::MessageReceiver {
public:
    static void RegisterManager(ADManagerRegistry& registry) { registry.Register<T>(T::Descriptor().type); }

    /// The singleton's wake, then the scene object takes the class name: the address of the bridge's messages.
    void Awake() override {
        CADManager<T>::Awake();
        this->GetSceneObject().SetName(engine::TypeName<T>());
    }

    void SetAPPKEY(const std::string& text) override { m_link.appKey = text; }
    void SetPOSID(const std::string& text) override { m_link.posId = text; }
    ::ADStyle ADStyle() const override { return T::Descriptor().style; }
    ADSDKType SDKType() const override { return T::Descriptor().type; }

    void InitSDK() override {
        this->isDebug = engine::DebugBuild::IsOn();
        m_link.InitSDK(View());
    }
    void ADLoad(const std::string& userId, bool retry) override {
        m_link.LogLoad(View());
        CADManager<T>::ADLoad(userId, retry);
        m_link.Load(View(), userId);
    }
    /// Every show starts with the completion flag clear, so that a completion arriving after its ad's close is
    /// not handed over at the next ad's close.
    bool ADShow() override {
        m_link.LogShow(View());
        CADManager<T>::ADShow();
        return m_link.Show(View());
    }
    void ADClose() override { m_link.Close(View()); }
    bool HasCached() override { return AsksHasCached() ? m_link.Has(View()) : HasCachedAll(); }
    bool HasCachedAll() override { return AsksHasCached() ? false : m_link.Has(View()); }

    bool ReceiveMessage(std::string_view method, const std::string& text) override {
        return m_link.Receive(View(), method, text);
    }

protected:
    BridgedADManager() { m_link.SetDefaults(T::Descriptor()); }

    BridgedManagerView View() {
        return {T::Descriptor(),    *this, this->Name(), this->isDebug, this->reportLoadFail, this->loadTimesLeft,
                this->m_IsCompleted};
    }

private:
    static bool AsksHasCached() { return T::Descriptor().calls.cacheQuery == PlacementCalls::CacheQuery::HasCached; }

    ADBridgeLink m_link;
};
