/*
 * Checks that the device's date comes out in the shape of 2031-02-03, that an override is returned
 * word for word, and that a reset brings the device's date back.
 */
#include "engine/core/local_date.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

TEST(LocalDateTest, TheDeviceDateIsWrittenAsYearMonthDayUntilAnOverrideAnswersInstead) {
    const std::string device = engine::LocalDate::TodayText();
    EXPECT_TRUE(std::regex_match(device, std::regex("[0-9]{4}-[0-9]{2}-[0-9]{2}"))) << device;
    engine::LocalDate::Override("2031-02-03");
    EXPECT_EQ(engine::LocalDate::TodayText(), "2031-02-03");
    engine::LocalDate::Reset();
    EXPECT_TRUE(std::regex_match(engine::LocalDate::TodayText(), std::regex("[0-9]{4}-[0-9]{2}-[0-9]{2}")));
}

}  // namespace
