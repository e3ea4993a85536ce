#include "ui/hud/damage_vignette.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/ui/image.h"

void DamageVignette::UpdateFromHp(float hp, float max) {
    engine::ui::Image* vignette = Vignette.Get();
    if (!vignette) {
        engine::Log::Warning("{}: DamageVignette: no vignette image to show health {}/{}", Name(), hp, max);
        return;
    }
    // Without a positive maximum there is no share of health; dividing would give infinity or NaN.
    if (!(max > 0.0f) || std::isnan(hp)) {
        engine::Log::Error("{}: DamageVignette: health {}/{} is no share of health; the vignette stays", Name(), hp,
                           max);
        return;
    }
    vignette->SetMaterialFloat(engine::ui::Image::MULTIPLIER, std::clamp(hp / max, MIN_MULTIPLIER, MAX_MULTIPLIER));
}
