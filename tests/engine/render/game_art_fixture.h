#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/io/resources.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_library.h"

namespace test {

/// The game's own art, released afterwards so no later test finds it cached.
class GameArtTest : public ::testing::Test {
protected:
    GameArtTest() { engine::Resources::SetRoot(MARROWVALE_DATA_DIR); }
    ~GameArtTest() override { engine::SpriteLibrary::ReleaseAll(); }

    /// The sprite at `path`, which must load without a warning.
    static std::shared_ptr<const engine::Sprite> LoadCleanly(const std::string& path) {
        engine::LogCapture log;
        std::shared_ptr<const engine::Sprite> sprite = engine::SpriteLibrary::Load(path);
        EXPECT_FALSE(log.Contains("", engine::LogLevel::WARNING)) << path;
        return sprite;
    }
};

inline const engine::Image& PictureOf(const engine::Sprite& sprite) {
    return sprite.GetTexture().GetImage();
}

}  // namespace test
