/*
 * Checks the content records that look up an asset on first use and keep the result. Each test
 * changes what is registered under a path after the first look-up: the record must go on giving
 * its old answer until it is told to release it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/content/appearance_data.h"
#include "core/content/unit_stats.h"
#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "engine/render/image.h"
#include "engine/render/sprite_library.h"
#include "engine/render/texture.h"
#include "tests/support/engine_fixture.h"

namespace {

constexpr const char* SPRITE = "Sprites/Test/Hat";
constexpr const char* TEMPLATE = "Prefabs/Test/Unit";

std::shared_ptr<const engine::Sprite> MakeSprite(std::string name) {
    return engine::Sprite::Create(std::make_shared<const engine::Texture>(engine::Image(2, 2), name), {0.5f, 0.5f},
                                  1.0f, std::move(name));
}

class RecordCacheTest : public test::EngineTest {
protected:
    // The sprite library is reached through static calls and outlives the fixture, so the test
    // sprite is removed to keep it from later tests.
    ~RecordCacheTest() override { engine::SpriteLibrary::Release(SPRITE); }
};

TEST_F(RecordCacheTest, AnAppearanceKeepsItsSpriteUntilReleased) {
    AppearanceData hat;
    hat.SpritePath = SPRITE;
    auto first = MakeSprite("first");
    engine::SpriteLibrary::Register(SPRITE, first);
    EXPECT_EQ(hat.Sprite(), first);
    // Replaces the sprite under the same path. The pointer comparison below can then tell a kept
    // sprite from one looked up again.
    engine::SpriteLibrary::Register(SPRITE, MakeSprite("second"));
    EXPECT_EQ(hat.Sprite(), first) << "kept after the first use";
    hat.ReleaseCachedAssets();
    EXPECT_EQ(hat.Sprite()->Name(), "second") << "loaded again once released";
}

TEST_F(RecordCacheTest, AnAppearanceWithoutASpriteIsLoggedAndNull) {
    AppearanceData hat;
    hat.SpritePath = "Sprites/Test/Missing";
    engine::LogCapture log;
    EXPECT_EQ(hat.Sprite(), nullptr);
    EXPECT_TRUE(log.Contains("Sprites/Test/Missing", engine::LogLevel::ERROR));
}

TEST_F(RecordCacheTest, UnitStatsKeepTheirTemplateUntilReleasedOrReplaced) {
    UnitStats stats;
    stats.TemplatePath = TEMPLATE;
    {
        engine::LogCapture log;
        EXPECT_EQ(stats.Template(), "");
        EXPECT_EQ(stats.Template(), "");
        // Entries counts messages of any level, so the second call must log nothing at all.
        EXPECT_EQ(log.Entries().size(), 1u) << "a missing template is reported once per load";
    }
    engine.Templates().Register(TEMPLATE, [](engine::SceneObject&) {});
    // Registering the template is not enough by itself: the record answers from its stored failure
    // until that is released.
    EXPECT_EQ(stats.Template(), "") << "the failed look-up is kept too";
    stats.ReleaseCachedTemplate();
    EXPECT_EQ(stats.Template(), TEMPLATE);
    // This path is not registered in the test, yet it comes back as given, so a template set
    // directly does not depend on a successful look-up.
    stats.SetTemplate("Prefabs/Test/Other");
    EXPECT_EQ(stats.Template(), "Prefabs/Test/Other");
}

}  // namespace
