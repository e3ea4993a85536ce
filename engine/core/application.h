#pragma once

#include <string_view>

#include "engine/core/event.h"

namespace engine {

/// The application's life as the platform reports it: pauses and resumes (the window losing and regaining the
/// focus, as a phone app goes to the background and back) and its end. The engine owns one; components subscribe
/// in `OnEnable` and leave in `OnDisable`.
class Application final {
public:
    /// The running engine's application.
    static Application& Current();
    /// The application's version, as the build gives it ("1.0.0").
    static std::string_view Version();

    /// Raised with true when the application pauses, false when it resumes.
    Event<bool> OnPause;
    /// Raised once, when the application ends (its window closed or the engine shut down).
    Event<> OnQuit;

    /// Reports a pause (true) or resume (false); a report of the state it is in already raises nothing.
    void SetPaused(bool paused);
    bool IsPaused() const { return m_paused; }
    /// Reports the end; only the first call raises `OnQuit`.
    void Quit();
    bool HasQuit() const { return m_quit; }

private:
    bool m_paused = false;
    bool m_quit = false;
};

}  // namespace engine
