/*
 * Builds the player and the bot from their registered templates and checks that the parts are
 * present, sit on the right layers and refer to each other. Each fixture sets the data root, the
 * layers and the templates before it instantiates, and the tests then inspect the object or step
 * frames to watch it act. The first half covers the human player with its animation and life bar,
 * the second half the bot and the points where it differs.
 */
#include "scenes/game_level/player_template.h"

#include <gtest/gtest.h>

#include <memory>

#include "combat/enemies/movement_behavior.h"
#include "combat/hit/hurt_box.h"
#include "core/audio/audio_manager.h"
#include "core/framework/game_layers.h"
#include "core/framework/on_trigger_event.h"
#include "core/framework/update_manager.h"
#include "core/players/ai_player_controller.h"
#include "core/players/first_player_controller.h"
#include "core/players/player_input.h"
#include "core/players/player_references.h"
#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/io/resources.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/engine_fixture.h"
#include "ui/hud/ui_progress_bar.h"

namespace {

class PlayerTemplateTest : public test::EngineTest {
protected:
    // The order matters: the path has to be registered before Instantiate can find it, and the
    // layers have to be set up before the built objects are placed on them.
    PlayerTemplateTest() {
        engine::Resources::SetRoot(MARROWVALE_DATA_DIR);
        GameLayers::Setup();
        PlayerTemplate::Register(engine.Templates());
        Create("UpdateManager").AddComponent<UpdateManager>();
        object = engine::Instantiate(PlayerTemplate::PATH);
        player = object->GetComponent<FirstPlayerController>();
    }

    engine::SceneObject* object = nullptr;
    FirstPlayerController* player = nullptr;
};

TEST_F(PlayerTemplateTest, TheBodyIsADynamicCircleOnThePlayerLayerAndTheHurtBoxATriggerThere) {
    const int playerLayer = GameLayers::Layer(GameLayers::PLAYER);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(object->Layer(), playerLayer);
    auto* body = object->GetComponent<engine::Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->BodyType(), engine::RigidbodyType2D::DYNAMIC);
    EXPECT_TRUE(body->FixedRotation());
    // The cast yields null for a collider of another shape, so the next assertion checks the shape
    // as well as the presence.
    auto* collider = dynamic_cast<engine::CircleCollider2D*>(player->MainCollider());
    ASSERT_NE(collider, nullptr);
    EXPECT_FALSE(collider->IsTrigger());
    // Compared by address: the solid collider has to sit on the root itself, beside the rigidbody,
    // and not on a child.
    EXPECT_EQ(&collider->GetSceneObject(), object);
    HurtBox* hurtBox = player->GetHurtBox();
    ASSERT_NE(hurtBox, nullptr);
    EXPECT_EQ(hurtBox->Owner(), player);
    // A trigger reports overlaps without pushing, so the hurt box can be touched while the solid
    // circle above does the colliding.
    EXPECT_TRUE(hurtBox->GetCollider()->IsTrigger());
    EXPECT_EQ(hurtBox->GetSceneObject().Layer(), playerLayer);
    EXPECT_NE(object->GetComponentInChildren<PlayerInput>(), nullptr);
}

TEST_F(PlayerTemplateTest, TheAreasAreTriggersOnThePickupAreaLayer) {
    struct Case {
        OnTriggerEvent* relay;
        float radius;
    };
    // Get() hands out the raw pointers, so a reference the template left unset arrives here as
    // null and is caught by the first assertion in the loop.
    for (const Case& c : {Case{player->ItemAttractArea.Get(), 150.0f}, Case{player->ItemPickupArea.Get(), 30.0f}}) {
        ASSERT_NE(c.relay, nullptr);
        auto* circle = dynamic_cast<engine::CircleCollider2D*>(c.relay->Collider());
        ASSERT_NE(circle, nullptr);
        EXPECT_TRUE(circle->IsTrigger());
        EXPECT_FLOAT_EQ(circle->Radius(), c.radius);
        EXPECT_EQ(c.relay->GetSceneObject().Layer(), GameLayers::Layer(GameLayers::PICKUP_AREA));
    }
}

TEST_F(PlayerTemplateTest, TheReferencesTieTheControllerAnimatorAndCameraTarget) {
    auto* references = object->GetComponent<PlayerReferences>();
    ASSERT_NE(references, nullptr);
    EXPECT_EQ(references->FirstPlayer.Get(), player);
    // The link is checked in both directions, from the references to the player above and from the
    // player back to the references here.
    EXPECT_EQ(player->PlayerReferences.Get(), references);
    EXPECT_EQ(references->CameraFollow.Get(), &object->GetTransform());
    EXPECT_EQ(references->Animator.Get(), player->GetAnimator());
    EXPECT_TRUE(player->WeaponContainer);
    EXPECT_TRUE(player->RunSmoke);
    EXPECT_NE(player->Body(), nullptr);
    // The body has to sit on the child named "Body", so renaming or moving that child in the
    // template fails here.
    EXPECT_EQ(&player->Body()->GetSceneObject(), object->FindChild("Body"));
}

TEST_F(PlayerTemplateTest, TheLifeBarFollowsThePlayersHealth) {
    auto* bar = object->GetComponentInChildren<UIProgressBar>(true);
    ASSERT_NE(bar, nullptr);
    // 30 of 60 health is half, hence the fill of 0.5 below.
    player->UpdateHealthBar(30.0f, 60.0f);
    EXPECT_FLOAT_EQ(bar->ProgressImage->FillAmount(), 0.5f);
}

TEST_F(PlayerTemplateTest, WalkingPlaysTheStepsAndTheDeathClipEndsByTakingThePlayerOut) {
    auto& audio = Create("AudioManager").AddComponent<AudioManager>();
    Step();
    engine::Animator& animator = *player->GetAnimator();
    animator.SetBool("Walk", true);
    // Forty frames of walking have to be enough for at least one step sound. The count is asserted
    // before LastRequest is read, since without a request there would be nothing to compare.
    Step(40);
    EXPECT_EQ(animator.CurrentStateName(), "Walk");
    ASSERT_GT(audio.RequestCount(), 0u);
    EXPECT_EQ(audio.LastRequest().clip, player->StepSounds.front());
    EXPECT_FLOAT_EQ(audio.LastRequest().volumeChange, -0.6f);
    animator.SetBool("Walk", false);
    Step();
    EXPECT_EQ(animator.CurrentStateName(), "idle");

    // The death state is expected straight after the call, with no frame stepped in between.
    player->Die(nullptr, engine::Vector2::Zero(), false);
    EXPECT_EQ(animator.CurrentStateName(), "Death");
    // Thirty frames after the death the object is still active and ten frames later it is not, so
    // the clip's end has to fall between the two. A change to the clip's length can move it out of
    // that window.
    Step(30);
    EXPECT_TRUE(object->IsActiveSelf());
    Step(10);
    EXPECT_FALSE(object->IsActiveSelf());
}

TEST_F(PlayerTemplateTest, TheLifeBarStaysUnderThePlayerWhereTheCameraShowsIt) {
    auto& camera = Create("Camera").AddComponent<engine::Camera>();
    camera.SetMain(true);
    // Moved before the step, so the bar has to be placed from the new position within that one
    // frame.
    object->GetTransform().SetPosition({100.0f, 50.0f});
    Step();
    auto& bar = object->GetComponentInChildren<UIProgressBar>(true)->GetSceneObject();
    auto& rect = *bar.GetComponent<engine::ui::RectTransform>();
    engine::ui::Canvas& canvas = *rect.RootCanvas();
    // The expected place goes the same way from world to screen to canvas: the player at (100, 50)
    // with the offset of -36 gives the world point (100, 14).
    const engine::Vector2 expected =
        canvas.ScreenToCanvas(camera.WorldToScreenPoint(engine::Vector2{100.0f, 50.0f} + engine::Vector2{0, -36}));
    EXPECT_NEAR(rect.AnchoredPosition().x, expected.x, 1e-3f);
    EXPECT_NEAR(rect.AnchoredPosition().y, expected.y, 1e-3f);
    // Holds whatever the exact offset is: the bar's place has to be lower on the canvas than the
    // player's own point.
    EXPECT_LT(rect.AnchoredPosition().y, canvas.ScreenToCanvas(camera.WorldToScreenPoint({100.0f, 50.0f})).y);
}

}  // namespace

namespace {

// The same set-up as for the player but from the bot's path, with the controller looked up as an
// AIPlayerController.
class AIPlayerTemplateTest : public test::EngineTest {
protected:
    AIPlayerTemplateTest() {
        engine::Resources::SetRoot(MARROWVALE_DATA_DIR);
        GameLayers::Setup();
        PlayerTemplate::Register(engine.Templates());
        Create("UpdateManager").AddComponent<UpdateManager>();
        object = engine::Instantiate(PlayerTemplate::AI_PATH);
        // Stays null when the template could not be built, so the test's first assertion reports
        // it and nothing is dereferenced here.
        bot = object ? object->GetComponent<AIPlayerController>() : nullptr;
    }

    engine::SceneObject* object = nullptr;
    AIPlayerController* bot = nullptr;
};

TEST_F(AIPlayerTemplateTest, TheBotIsBuiltLikeThePlayerOnTheBotLayerWithAMovementBehaviourInsteadOfAStick) {
    ASSERT_NE(bot, nullptr);
    EXPECT_TRUE(bot->IsBotPlayer());
    EXPECT_FALSE(bot->IsLocalPlayer());
    const int botLayer = GameLayers::Layer(GameLayers::AI_PLAYER);
    EXPECT_EQ(object->Layer(), botLayer);
    ASSERT_NE(bot->GetHurtBox(), nullptr);
    EXPECT_EQ(bot->GetHurtBox()->Owner(), bot);
    EXPECT_EQ(bot->GetHurtBox()->GetSceneObject().Layer(), botLayer);
    auto* collider = dynamic_cast<engine::CircleCollider2D*>(bot->MainCollider());
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(&collider->GetSceneObject(), object);
    EXPECT_FALSE(collider->IsTrigger());
    ASSERT_NE(bot->GetRigidbody(), nullptr);
    EXPECT_EQ(bot->GetRigidbody()->BodyType(), engine::RigidbodyType2D::DYNAMIC);

    // The bot's movement source is looked for among the children, the same place where the
    // player's test finds its PlayerInput.
    EXPECT_NE(object->GetComponentInChildren<MovementBehavior>(), nullptr);
    EXPECT_EQ(object->GetComponentInChildren<PlayerInput>(), nullptr) << "no stick steers a bot";
    EXPECT_EQ(object->GetComponent<PlayerReferences>(), nullptr) << "the spawner ticks bots, not the dispatcher";
    EXPECT_NE(bot->GetAnimator(), nullptr);
    EXPECT_NE(bot->Body(), nullptr);
    EXPECT_TRUE(bot->WeaponContainer);
    EXPECT_FALSE(bot->MeleeWeapon.empty());
    EXPECT_FALSE(bot->RangedWeapon.empty());
    EXPECT_TRUE(bot->RunSmoke);
    ASSERT_TRUE(bot->ItemAttractArea);
    ASSERT_TRUE(bot->ItemPickupArea);
    EXPECT_EQ(bot->ItemAttractArea->GetSceneObject().Layer(), GameLayers::Layer(GameLayers::PICKUP_AREA));
    ASSERT_TRUE(bot->LifeBarObject);
    // Searched under LifeBarObject and not under the bot's root, which also proves that the
    // reference points at the object that holds the bar.
    auto* bar = bot->LifeBarObject->GetComponentInChildren<UIProgressBar>(true);
    ASSERT_NE(bar, nullptr);
    // 15 of 60 health is a quarter, hence the fill of 0.25.
    bot->UpdateHealthBar(15.0f, 60.0f);
    EXPECT_FLOAT_EQ(bar->ProgressImage->FillAmount(), 0.25f);
}

}  // namespace
