/*
 * Checks that references to an object and to one of its components stay valid after Destroy is
 * called and turn empty once the frame has ended.
 */
#include "engine/core/ref.h"

#include "engine/core/transform.h"
#include "tests/support/engine_fixture.h"

namespace {

using RefTest = test::EngineTest;

TEST_F(RefTest, ReadsNoneOnceItsObjectIsDestroyed) {
    engine::SceneObject& object = Create();
    engine::Ref<engine::SceneObject> ref = object;
    engine::Ref<engine::Transform> transform = object.GetTransform();
    engine::Destroy(object);
    EXPECT_EQ(ref.Get(), &object) << "a deferred destroy leaves the object until the end of the frame";
    Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(transform) << "components die with their object";
}

}  // namespace
