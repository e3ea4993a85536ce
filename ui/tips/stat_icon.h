#pragma once

#include <memory>
#include <string>

namespace engine {
class Sprite;
}

/// The icon shown beside a stat gain of the stat key `Name`.
struct StatIcon {
    std::string Name;
    std::shared_ptr<const engine::Sprite> Sprite;
};
