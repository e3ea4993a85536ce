/*
 * Loads a look's sprite on demand; while none is found, each call tries again.
 */
#include "core/content/appearance_data.h"

#include "core/framework/game_utils.h"

const std::shared_ptr<const engine::Sprite>& AppearanceData::Sprite() const {
    if (!m_sprite) m_sprite = GameUtils::LoadSprite(SpritePath, "");
    return m_sprite;
}
