#include "engine/core/application.h"

#include "engine/core/engine.h"

#ifndef MARROWVALE_VERSION
#error "the build defines MARROWVALE_VERSION, the project's version"
#endif

namespace engine {

Application& Application::Current() {
    return Engine::Current().GetApplication();
}

std::string_view Application::Version() {
    return MARROWVALE_VERSION;
}

void Application::SetPaused(bool paused) {
    if (m_quit || paused == m_paused) return;
    m_paused = paused;
    OnPause.RaiseGuarded("Application", paused ? "OnPause(true)" : "OnPause(false)", paused);
}

void Application::Quit() {
    if (m_quit) return;
    m_quit = true;
    // The engine's destructor reports the end too: nothing may leave it, and no listener keeps the next from it.
    OnQuit.RaiseGuarded("Application", "OnQuit");
}

}  // namespace engine
