#include "ui/hud/wave_banner.h"

#include <string>

#include "core/framework/port.h"
#include "core/run/game_finish_page_port.h"
#include "engine/ui/text.h"

namespace {

void SetText(const engine::Ref<engine::ui::Text>& label, std::string_view text) {
    if (engine::ui::Text* shown = label.Get()) shown->SetText(std::string(text));
}

}  // namespace

void WaveBanner::Awake() {
    Port<MatchInfoPort>::Attach(*this);
}

void WaveBanner::OnDestroy() {
    Port<MatchInfoPort>::Detach(*this);
}

void WaveBanner::ShowCountdown(std::string_view text) {
    SetText(CountDownTime, text);
}

void WaveBanner::ShowWaveNumber(std::string_view text) {
    SetText(GameRound, text);
}

void WaveBanner::TypeBanner(std::string_view text, float /*seconds*/) {
    SetText(PassLevel, text);
}

void WaveBanner::ShowFinishPage() {
    Port<GameFinishPagePort>::Get().ShowPage();
}
