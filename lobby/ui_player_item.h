#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"

class PlayerEntry;

namespace engine {
class SceneObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

/// One seat of the staged lobby: the participant's head icon, its character's name with the level mark, its
/// nickname ("你" in the local player's seat) and its ready mark.
class UIPlayerItem final : public engine::Component {
public:
    /// What the local player's seat shows as the player's name, whatever the language.
    static constexpr std::string_view LOCAL_PLAYER_NAME = "你";
    static constexpr std::string_view ITEM_NAME_FORMAT = "{0} {1}";

    /// Fills the seat from `entry`. A bot's seat (any `Index` but 0) is ready at once; the local seat waits for
    /// `SetReady`.
    void Init(const PlayerEntry& entry);
    /// Shows the ready mark.
    void SetReady();
    /// Whether the ready mark is shown.
    bool IsReady() const;

    /// The seat's place in the lobby; 0 is the local player's.
    int Index = 0;
    engine::Ref<engine::ui::Image> HeadIcon;
    engine::Ref<engine::ui::Text> ItemName;
    engine::Ref<engine::ui::Text> PlayerName;
    engine::Ref<engine::SceneObject> Ready;

private:
    void ShowReady(bool shown);
};
