#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "tests/support/engine_fixture.h"

namespace test {

/// Writes every physics report its object receives into a shared journal, as "object:Hook:other".
class ContactRecorder : public engine::Component {
public:
    explicit ContactRecorder(std::vector<std::string>& journal) : m_journal(&journal) {}

    void OnTriggerEnter2D(engine::Collider2D& other) override {
        Note("TriggerEnter", other);
        if (onTriggerEnter) onTriggerEnter(other);
    }
    void OnTriggerExit2D(engine::Collider2D& other) override {
        Note("TriggerExit", other);
        if (onTriggerExit) onTriggerExit(other);
    }
    void OnCollisionEnter2D(const engine::Collision2D& collision) override {
        Note("CollisionEnter", collision.Collider());
    }
    void OnCollisionExit2D(const engine::Collision2D& collision) override {
        Note("CollisionExit", collision.Collider());
    }

    std::function<void(engine::Collider2D&)> onTriggerEnter;
    std::function<void(engine::Collider2D&)> onTriggerExit;

private:
    void Note(const char* hook, const engine::Collider2D& other) {
        m_journal->push_back(Name() + ":" + hook + ":" + other.Name());
    }

    std::vector<std::string>* m_journal;  // owned by the test, which outlives the recorder
};

/// Objects for physics tests, all in one scene and journal.
struct PhysicsArena {
    engine::Scene& scene;
    std::vector<std::string> journal;

    /// An object with a recorder at `position`.
    engine::SceneObject& Object(std::string name, engine::Vector2 position) {
        engine::SceneObject& object = scene.CreateObject(std::move(name));
        object.GetTransform().SetPosition(position);
        object.AddComponent<ContactRecorder>(journal);
        return object;
    }
    /// An object with a recorder, a rigidbody of `type` and a circle collider.
    engine::SceneObject& Unit(std::string name, engine::Vector2 position, engine::RigidbodyType2D type,
                              float radius = 10.0f, bool trigger = false) {
        engine::SceneObject& object = Object(std::move(name), position);
        object.AddComponent<engine::Rigidbody2D>(type).SetFixedRotation(true);
        object.AddComponent<engine::CircleCollider2D>(radius).SetTrigger(trigger);
        return object;
    }
    /// An object with a recorder and a circle collider but no rigidbody (static).
    engine::SceneObject& Fixed(std::string name, engine::Vector2 position, float radius = 10.0f, bool trigger = false) {
        engine::SceneObject& object = Object(std::move(name), position);
        object.AddComponent<engine::CircleCollider2D>(radius).SetTrigger(trigger);
        return object;
    }
    engine::SceneObject& Find(const std::string& name) const {
        for (size_t i = 0; i < scene.RootCount(); ++i) {
            if (scene.Root(i).Name() == name) return scene.Root(i);
        }
        ADD_FAILURE() << "no object " << name;
        return scene.Root(0);
    }
    engine::CircleCollider2D& CircleOf(const std::string& name) const {
        return *Find(name).GetComponent<engine::CircleCollider2D>();
    }
};

/// A fresh engine that runs exactly one physics step per frame.
class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() { engine.GetTime().fixedDeltaTime = FRAME; }

    PhysicsArena arena{scene, {}};
};

}  // namespace test
