#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::ui {
class Canvas;
class Image;
}  // namespace engine::ui

/// The rank panel of the score report. Friends' ranks come through WeChat's open data, which this build has
/// none of, so the board stays empty.
class WeChatRank final : public engine::Component {
public:
    void CloseRank();

    engine::Ref<engine::ui::Image> RankBody;
    engine::Ref<engine::ui::Canvas> CanvasScaler;
};
