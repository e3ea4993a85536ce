/*
 * Prints each record's own number as an error line, through one virtual call.
 */
#include "services/analytics/test_1.h"

#include "engine/core/log.h"

void Test_1::Print() const {
    engine::Log::Error("{}", Number);
}

void Test_2::Print() const {
    engine::Log::Error("{}==", Number_2);
}
