/*
 * Checks what the services port does while no services are installed. A direct request for an ad
 * reports false and runs the close callback without the reward, while the pause point is a routine
 * that a component has to carry to the end of a frame before its callback runs. The probe writes
 * both moments into one journal, so timing is checked as an order of entries.
 */
#include "core/framework/services_port.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/framework/port.h"
#include "engine/core/engine.h"
#include "tests/support/engine_fixture.h"

namespace {

using ::testing::ElementsAre;

/// Starts the pause point's routine in its first frame and notes, late in each frame, whether its ad was asked for.
class PausingProbe final : public engine::Component {
public:
    void Update() override {
        if (!m_started) StartRoutine(Port<ServicesPort>::Get().PlayAD([this] { journal.push_back("ad"); }));
        m_started = true;
    }
    void LateUpdate() override { journal.push_back("late"); }

    std::vector<std::string> journal;

private:
    bool m_started = false;
};

using ServicesPortTest = test::EngineTest;

TEST_F(ServicesPortTest, WithoutServicesNoAdIsShownAndTheCloseComesAtOnce) {
    int rewards = 0;
    int closes = 0;
    EXPECT_FALSE(Port<ServicesPort>::Get().ShowAD(
        3, [&] { ++rewards; }, [&] { ++closes; }));
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(Port<ServicesPort>::Get().ShowAD(3, [&] { ++rewards; })) << "a request without a close";
}

TEST_F(ServicesPortTest, WithoutServicesThePausePointAsksAtTheEndOfTheFrameOnce) {
    PausingProbe& probe = Create().AddComponent<PausingProbe>();
    Step(2);
    // The routine started in the first Update resumes after that frame's LateUpdate, hence "late"
    // before "ad".
    EXPECT_THAT(probe.journal, ElementsAre("late", "ad", "late"));
}

TEST_F(ServicesPortTest, APausePointWhoseComponentGoesFirstAsksForNothing) {
    PausingProbe& probe = Create().AddComponent<PausingProbe>();
    int asked = 0;
    probe.StartRoutine(Port<ServicesPort>::Get().PlayAD([&] { ++asked; }));
    // The component goes before any frame has ended, so its routine has no chance to ask.
    engine::DestroyImmediate(probe);
    Step();
    EXPECT_EQ(asked, 0);
}

}  // namespace
