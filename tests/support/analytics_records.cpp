/*
 * Reads the records file as one JSON object per line and keeps the ids of the "event" records; a
 * missing file gives an empty list, while a malformed line or an absent key throws.
 */
#include "tests/support/analytics_records.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/analytics/analytics_sdk.h"

namespace test {

std::vector<std::string> RecordedAnalyticsEvents(const std::filesystem::path& userData) {
    std::vector<std::string> events;
    std::ifstream in(userData / engine::AnalyticsSdk::FILE_NAME);
    for (std::string line; std::getline(in, line);) {
        const nlohmann::json record = nlohmann::json::parse(line);
        if (record.at("kind") == "event") events.push_back(record.at("id"));
    }
    return events;
}

}  // namespace test
