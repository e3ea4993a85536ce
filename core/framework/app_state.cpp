#include "core/framework/app_state.h"

AppState& AppState::Instance() {
    static AppState state;
    return state;
}

void AppState::Reset() {
    Instance() = AppState{};
}
