/*
 * Checks which object answers when code calls an interface through Port<T>. An installed object is
 * handed over to the port, an attached component stays with the scene, and with neither in place
 * the interface's own method bodies answer. Greeter and Farewell are separate interfaces, so that
 * Ports::ResetAll can be seen to clear more than one port.
 */
#include "core/framework/port.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/framework/behaviour_base.h"
#include "tests/support/engine_fixture.h"

namespace {

class Greeter {
public:
    virtual ~Greeter() = default;
    // A body is needed instead of a pure virtual, since this is the answer callers get while
    // nothing is installed.
    virtual std::string Greet() { return ""; }
};

class OwnedGreeter final : public Greeter {
public:
    std::string Greet() override { return "owned"; }
};

class Farewell {
public:
    virtual ~Farewell() = default;
    virtual std::string Wave() { return ""; }
};

class FarewellComponent final : public BehaviourBase, public Farewell {
public:
    std::string Wave() override { return "bye"; }
};

class GreeterComponent final : public BehaviourBase, public Greeter {
public:
    std::string Greet() override { return "component"; }
};

using PortTest = test::EngineTest;

TEST_F(PortTest, CallsReachTheDefaultsUntilSomethingIsInstalled) {
    EXPECT_FALSE(Port<Greeter>::IsInstalled());
    EXPECT_EQ(Port<Greeter>::Get().Greet(), "");
    Port<Greeter>::Install(std::make_unique<OwnedGreeter>());
    EXPECT_TRUE(Port<Greeter>::IsInstalled());
    EXPECT_EQ(Port<Greeter>::Get().Greet(), "owned");
    // Installing null takes the earlier object off the port and brings the defaults back.
    Port<Greeter>::Install(nullptr);
    EXPECT_FALSE(Port<Greeter>::IsInstalled());
}

TEST_F(PortTest, AnAttachedComponentServesUntilItIsDestroyed) {
    engine::SceneObject& object = Create("Greeter");
    auto& component = object.AddComponent<GreeterComponent>();
    Port<Greeter>::Attach(component);
    EXPECT_EQ(Port<Greeter>::Get().Greet(), "component");
    engine::Destroy(object);
    // Gives the destruction a step to be carried out before the port is checked. No Detach is
    // called here; the port has to notice by itself that the component is gone.
    Step();
    EXPECT_FALSE(Port<Greeter>::IsInstalled());
    EXPECT_EQ(Port<Greeter>::Get().Greet(), "");
}

TEST_F(PortTest, DetachingAnOlderComponentKeepsTheNewerOne) {
    auto& older = Create("Older").AddComponent<GreeterComponent>();
    auto& newer = Create("Newer").AddComponent<GreeterComponent>();
    Port<Greeter>::Attach(older);
    Port<Greeter>::Attach(newer);
    // A detach counts only for the component attached at that moment. Otherwise an older one on
    // its way out would take the newer one off the port.
    Port<Greeter>::Detach(older);
    EXPECT_TRUE(Port<Greeter>::IsInstalled());
    Port<Greeter>::Detach(newer);
    EXPECT_FALSE(Port<Greeter>::IsInstalled());
}

TEST_F(PortTest, ResetAllPutsBackEveryInstalledAndAttachedPort) {
    // One port is filled by Install and the other by Attach, so the reset is tried on both ways of
    // filling.
    Port<Greeter>::Install(std::make_unique<OwnedGreeter>());
    Port<Farewell>::Attach(Create("Farewell").AddComponent<FarewellComponent>());
    ASSERT_EQ(Port<Farewell>::Get().Wave(), "bye");

    Ports::ResetAll();

    EXPECT_FALSE(Port<Greeter>::IsInstalled());
    EXPECT_FALSE(Port<Farewell>::IsInstalled());
    EXPECT_EQ(Port<Greeter>::Get().Greet(), "") << "the defaults answer again";
}

}  // namespace
