#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/analytics/analytics_sdk.h"
#include "engine/core/scene_object.h"
#include "services/analytics/umeng_sdk_host.h"
#include "tests/support/engine_fixture.h"

namespace test {

/// A fresh engine whose analytics SDK's records are heard as they are made.
class AnalyticsTest : public EngineTest {
protected:
    AnalyticsTest() {
        engine::AnalyticsSdk::Current().Recorded.Add(
            [this](const engine::AnalyticsRecord& record) { records.push_back(record); });
    }

    /// A host on an object of its own: it wakes at once and starts in the next step.
    UmengSDKHost& AddHost() { return Create("UmengSDKHost").AddComponent<UmengSDKHost>(); }

    /// The events recorded: "id" for one without a label, "id label" otherwise.
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        for (const engine::AnalyticsRecord& record : records) {
            if (record.kind != engine::AnalyticsRecord::Kind::EVENT) continue;
            events.push_back(record.label.empty() ? record.id : record.id + " " + record.label);
        }
        return events;
    }

    std::vector<engine::AnalyticsRecord::Kind> Kinds() const {
        std::vector<engine::AnalyticsRecord::Kind> kinds;
        for (const engine::AnalyticsRecord& record : records)
            kinds.push_back(record.kind);
        return kinds;
    }

    std::vector<engine::AnalyticsRecord> records;
};

}  // namespace test
