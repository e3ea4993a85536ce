#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class SceneObject;
namespace ui {
class Text;
}
}  // namespace engine

/// The start-up scene's component: fetches the remote configuration, hands it to the ad facade, maps it onto
/// `ClientStaticConfig` and goes on to the menu. When the configuration cannot be fetched or read it stays,
/// says why and waits for `Retry`.
class FirstScene final : public engine::Component {
public:
    /// Path of the configuration document on the configuration host.
    static constexpr std::string_view CONFIG_PATH = "Vantomel/ClientConfig/1.00/ClientDynamicConfig_17.json";

    void Start() override;

    engine::Routine WaitWebRequest();
    /// The retry button: fetches the configuration again after a failure.
    void Retry();
    bool IsWaitingForRetry() const { return !m_error.empty(); }
    /// Why the last attempt failed, shown to the player; empty while none has failed.
    const std::string& Error() const { return m_error; }
    /// Why the latest failed attempt failed, kept while a retry is under way; empty before any failure and once
    /// the configuration was read. What a run that ends here reports.
    const std::string& LastFailure() const { return m_lastFailure; }

    /// Shown while the configuration loads, hidden once an attempt failed.
    engine::Ref<engine::SceneObject> LoadingPanel;
    /// Shown with the reason and a retry button after a failed attempt.
    engine::Ref<engine::SceneObject> ErrorPanel;
    engine::Ref<engine::ui::Text> ErrorText;

private:
    void Fail(std::string error);
    void ShowError(bool failed);

    std::string m_error;
    std::string m_lastFailure;
};
