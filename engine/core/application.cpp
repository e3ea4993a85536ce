#include "engine/core/application.h"

#include "engine/core/engine.h"
#include "engine/core/guard.h"

namespace engine {

Application& Application::Current() {
    return Engine::Current().GetApplication();
}

void Application::SetPaused(bool paused) {
    if (m_quit || paused == m_paused) return;
    m_paused = paused;
    Guarded("Application", paused ? "OnPause(true)" : "OnPause(false)", [&] { OnPause.Raise(paused); });
}

void Application::Quit() {
    if (m_quit) return;
    m_quit = true;
    // The engine's destructor reports the end too: nothing may leave it.
    Guarded("Application", "OnQuit", [&] { OnQuit.Raise(); });
}

}  // namespace engine
