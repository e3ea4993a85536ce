#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace test {

/// Records every lifecycle and frame callback it receives, as "name:Hook", into a shared journal.
class Probe : public engine::Component {
public:
    Probe(std::vector<std::string>& journal, std::string name) : m_journal(&journal), m_name(std::move(name)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate();
    }

    std::function<void()> onUpdate;

private:
    void Note(const char* hook) { m_journal->push_back(m_name + ":" + hook); }

    std::vector<std::string>* m_journal;  // owned by the test, which outlives the probe
    std::string m_name;
};

}  // namespace test
