#include "core/audio/ui_sfx.h"

#include "engine/core/ref.h"

namespace {

engine::Ref<UISFX> s_instance;

}  // namespace

UISFX* UISFX::Instance() {
    return s_instance.Get();
}

void UISFX::Start() {
    s_instance = *this;
}

void UISFX::PlayrAudio(UISoundKind kind) {
    (void)kind;
}
