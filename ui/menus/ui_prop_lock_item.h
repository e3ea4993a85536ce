#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"

class CardBase;
class UIPropLock;

namespace engine {
class SceneObject;
namespace ui {
class Image;
}  // namespace ui
}  // namespace engine

/// One tile of the item-unlocking menu: a lockable weapon or item on its tier colour, with a selection frame and
/// a mark once it is unlocked. Its button selects it in the menu.
class UIPropLockItem final : public engine::Component {
public:
    /// Shows `card` for `menu`, not selected.
    void Init(UIPropLock& menu, std::shared_ptr<CardBase> card);
    /// The selection frame; a selected unlocked card also shows its mark.
    void SetSelect(bool on);
    void OnClickItem();
    const std::shared_ptr<CardBase>& GetCardBase() const { return m_card; }

    engine::Ref<engine::ui::Image> Bg;
    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::SceneObject> ImgSelect;
    engine::Ref<engine::SceneObject> UnLock;

private:
    std::shared_ptr<CardBase> m_card;
    engine::Ref<UIPropLock> m_menu;
};
