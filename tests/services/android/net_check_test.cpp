/*
 * Checks the offline screen: while the network is unreachable, a canvas group over the menu turns
 * opaque and takes the pointer, and its backdrop blinks once per showing. Tests force the
 * reachability, step the engine frame by frame and read alphas and clicks. The screen reacts
 * during a step, not at the moment the network changes, so a step has to lie between a switch and
 * its check.
 */
#include "services/android/net_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/network_reachability.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

constexpr float BACK_ALPHA = 0.9f;
// The middle of the 1136 by 640 backdrop, where the button and the offline screen overlap.
constexpr engine::Vector2 CENTRE{568.0f, 320.0f};
// Four legs of 0.15 s at 60 frames a second.
constexpr int BLINK_FRAMES = 36;

/// A button on a canvas, and over it the offline screen as the menu builds it: hidden and letting the pointer
/// through at first.
class NetCheckTest : public test::UITest {
protected:
    NetCheckTest() {
        engine::SceneObject& menu = MakeCanvas("Menu").GetSceneObject();
        engine::ui::Image& face = MakeImage(menu, "Under", {0.0f, 0.0f}, {400.0f, 200.0f});
        face.GetSceneObject().AddComponent<engine::ui::Button>().onClick.Add([this] { ++clicks; });

        engine::SceneObject& root = MakeCanvas("NetCheck", 20000).GetSceneObject();
        auto& group = root.AddComponent<engine::ui::CanvasGroup>();
        group.SetAlpha(0.0f);
        group.SetBlocksRaycasts(false);
        engine::ui::Image& image = MakeImage(root, "Back", {0.0f, 0.0f}, {1136.0f, 640.0f});
        image.SetColor({0.0f, 0.0f, 0.0f, BACK_ALPHA});
        auto& check = root.AddComponent<NetCheck>();
        // Both parts are set before the first step, since a component that runs without them
        // reports an error, as the last test shows.
        check.m_Canvas = group;
        check.m_Back = image;
        overlay = group;
        back = image;
        netCheck = check;
        Step();
    }

    void SetOnline(bool online) { engine::NetworkReachability::Get().Force(online); }
    void Click() {
        Pointer(CENTRE, true);
        Pointer(CENTRE, false, true);
    }
    /// The backdrop's alpha after each of `frames` frames.
    std::vector<float> BackAlphas(int frames) {
        std::vector<float> alphas;
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            alphas.push_back(back->GetColor().a);
        }
        return alphas;
    }
    /// How many times `alphas` reach transparent from above.
    static int Dips(const std::vector<float>& alphas) {
        // Counts crossings, not transparent frames: 0.9, 0.3, 0, 0, 0.4 is one dip, because only
        // the first 0 follows a value of at least 0.01.
        int dips = 0;
        for (size_t i = 1; i < alphas.size(); ++i) {
            if (alphas[i] < 0.01f && alphas[i - 1] >= 0.01f) ++dips;
        }
        return dips;
    }
    // Exact comparison works because the group jumps between 0 and 1 without a fade.
    bool Shown() const { return overlay->Alpha() == 1.0f && overlay->BlocksRaycasts(); }
    bool Hidden() const { return overlay->Alpha() == 0.0f && !overlay->BlocksRaycasts(); }

    engine::Ref<engine::ui::CanvasGroup> overlay;
    engine::Ref<engine::ui::Image> back;
    engine::Ref<NetCheck> netCheck;
    int clicks = 0;
};

TEST_F(NetCheckTest, OfflineTheOverlayShowsAtOnceAndHoldsThePointerUntilTheFirstOnlineFrame) {
    Click();
    // Proves that a click reaches the button at all; otherwise the unchanged count below would
    // mean nothing.
    ASSERT_EQ(clicks, 1) << "the button cannot be pressed even while online";
    EXPECT_TRUE(Hidden());

    SetOnline(false);
    Step();
    EXPECT_TRUE(netCheck->isOffline);
    EXPECT_TRUE(Shown());
    Click();
    EXPECT_EQ(clicks, 1) << "a press went through the offline screen";

    SetOnline(true);
    Step();
    EXPECT_FALSE(netCheck->isOffline);
    EXPECT_TRUE(Hidden());
    Click();
    EXPECT_EQ(clicks, 2);
}

TEST_F(NetCheckTest, TheBackdropBlinksFourLegsOnceAndRestsAtItsAlphaWhileOffline) {
    SetOnline(false);
    const std::vector<float> blink = BackAlphas(BLINK_FRAMES + 4);
    // The four legs run down, up, down, up, which makes two dips and ends at the resting alpha.
    EXPECT_EQ(Dips(blink), 2);
    // The frame the backdrop comes to rest on, counted from the first offline frame.
    const auto lastMoving = std::find_if(blink.rbegin(), blink.rend(), [](float alpha) { return alpha != BACK_ALPHA; });
    // The base of the reverse iterator lies just past the last frame that differs from the resting
    // alpha. If the 35th frame is the last to differ, the distance is 35 and the added 1 gives 36.
    EXPECT_NEAR(static_cast<double>(std::distance(blink.begin(), lastMoving.base()) + 1), BLINK_FRAMES, 1.0);
    EXPECT_FLOAT_EQ(blink.back(), BACK_ALPHA);

    // At 36 frames a blink, 120 frames leave room for three more, so a repeating one would show.
    const std::vector<float> after = BackAlphas(120);
    EXPECT_TRUE(std::all_of(after.begin(), after.end(), [&](float alpha) { return alpha == blink.back(); }))
        << "the backdrop blinked again while the device stayed offline";
    EXPECT_TRUE(Shown());
}

TEST_F(NetCheckTest, EveryTimeTheOverlayShowsAgainItsBackdropBlinksAgain) {
    SetOnline(false);
    BackAlphas(BLINK_FRAMES + 4);
    SetOnline(true);
    Step();
    ASSERT_TRUE(Hidden());
    SetOnline(false);
    const std::vector<float> again = BackAlphas(BLINK_FRAMES + 4);
    EXPECT_EQ(Dips(again), 2);
    EXPECT_FLOAT_EQ(again.back(), BACK_ALPHA);
}

TEST_F(NetCheckTest, ABlinkCutShortByTheNetworkComingBackLeavesNoPartFadedBackdrop) {
    SetOnline(false);
    // A leg lasts 9 frames, so after 4 the backdrop is still on its first way down.
    const std::vector<float> cut = BackAlphas(4);
    ASSERT_LT(cut.back(), BACK_ALPHA);
    SetOnline(true);
    Step();
    SetOnline(false);
    const std::vector<float> again = BackAlphas(BLINK_FRAMES + 4);
    EXPECT_EQ(Dips(again), 2);
    // Holds only if the new blink does not take the alpha at which the last one was cut as its
    // resting value.
    EXPECT_FLOAT_EQ(again.back(), BACK_ALPHA);
}

TEST_F(NetCheckTest, AnOverlayWithoutItsPartsIsReportedOnceAndDoesNothing) {
    engine::LogCapture log;
    auto& bare = Create("Bare").AddComponent<NetCheck>();
    SetOnline(false);
    Step(3);
    EXPECT_TRUE(bare.isOffline);
    // The fixture's own NetCheck runs too, but it has its parts, so the single error belongs to
    // the bare one.
    EXPECT_EQ(log.Count(engine::LogLevel::ERROR), 1);
    EXPECT_TRUE(log.Contains("NetCheck on Bare: the overlay group or its backdrop is missing"));
}

}  // namespace
