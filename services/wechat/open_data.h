#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::ui {
class Image;
}

namespace WX_CODE {

/// Where WeChat would draw its open-data view; without WeChat it shows nothing.
class OpenData final : public engine::Component {
public:
    engine::Ref<engine::ui::Image> image;
};

}  // namespace WX_CODE
