#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace engine::android {

/// The full-screen stand-in for an ad shown on the desktop, over everything and surviving scene loads. While it is
/// up the application is paused and the game stands still, as behind an ad on a phone. Its countdown runs on real
/// time; its end sends the ad's completion, and only then does the close button work, which sends the close and
/// removes the panel.
class SimulatedAdPanel final : public Component {
public:
    static constexpr float COUNTDOWN_SECONDS = 5.0f;
    /// Above every canvas of the game.
    static constexpr int SORTING_ORDER = 30000;

    /// What the panel shows and whom it calls back.
    struct Request {
        std::string javaClass;
        std::string format;
        std::string target;
        /// The completion or skip callback sent at the countdown's end; empty sends nothing then.
        std::string endCallback;
        std::string closeCallback;
    };

    /// Opens a panel in the kept scene.
    static SimulatedAdPanel& Open(Request request);

    explicit SimulatedAdPanel(Request request) : m_request(std::move(request)) {}

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    /// Removes the panel without a callback (the network closed the ad itself).
    void Dismiss();
    bool CountdownEnded() const { return m_remaining <= 0.0f; }
    ui::Button* CloseButton() const;

private:
    void EndCountdown();
    void OnCloseClicked();
    void ShowRemaining();

    Request m_request;
    Ref<ui::Button> m_close;
    Ref<ui::Text> m_closeLabel;
    float m_remaining = COUNTDOWN_SECONDS;
};

}  // namespace engine::android
