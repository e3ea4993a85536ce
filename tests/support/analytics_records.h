#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace test {

/// The ids of the events in the analytics records file of the user data folder `userData`, in order.
std::vector<std::string> RecordedAnalyticsEvents(const std::filesystem::path& userData);

}  // namespace test
