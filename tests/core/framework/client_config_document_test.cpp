/*
 * Checks how a client configuration document is parsed and the two bounds that keep large input
 * cheap. One bound limits how many top-level names have their order recorded, while the members
 * themselves are still read; the other refuses an oversized document outright.
 */
#include "core/framework/client_config_document.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"

namespace {

using ::testing::ElementsAre;

/// `{"k0":0,"k1":0,…}` with `count` names.
std::string FloodOfNames(int count) {
    // The comma goes before each name but the first, so two names give {"k0":0,"k1":0}.
    std::string text = "{";
    for (int i = 0; i < count; ++i)
        text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":0";
    return text + "}";
}

TEST(ClientConfigDocumentTest, KeepsTheTopLevelNamesInDocumentOrder) {
    auto document = ClientConfigDocument::Parse(R"({"zeta": 1, "alpha": {"inner": 1}, "mid": 2, "alpha": 3})");
    ASSERT_TRUE(document);
    EXPECT_THAT(document->NamesInOrder(), ElementsAre("zeta", "alpha", "mid", "alpha"))
        << "inner names are not the table's; a repeat stands where it was written";
    // The count includes the repeated "alpha", so it is 4 although the parsed object has three
    // distinct keys.
    EXPECT_EQ(document->MemberCount(), 4u);
    EXPECT_EQ(document->Root().at("alpha"), 3) << "the last of repeated names holds";
}

TEST(ClientConfigDocumentTest, PastTheTableBoundOnlyTheFirstNamesKeepTheirOrder) {
    // Built from the constant, so the input stays 500 names past the bound if the bound changes.
    const int count = static_cast<int>(ClientConfigDocument::MAX_TABLE_MEMBERS) + 500;
    auto document = ClientConfigDocument::Parse(FloodOfNames(count));
    ASSERT_TRUE(document);
    EXPECT_EQ(document->MemberCount(), static_cast<size_t>(count));
    ASSERT_EQ(document->NamesInOrder().size(), ClientConfigDocument::MAX_TABLE_MEMBERS);
    // Names count from k0, so the last one kept is numbered one below the bound.
    EXPECT_EQ(document->NamesInOrder().back(), "k" + std::to_string(ClientConfigDocument::MAX_TABLE_MEMBERS - 1));
    EXPECT_TRUE(document->Root().contains("k" + std::to_string(count - 1))) << "every member is still read";
}

TEST(ClientConfigDocumentTest, ADocumentPastTheSizeBoundIsRefusedUnread) {
    // 200,000 names: what took the order-keeping parser minutes.
    std::string text = FloodOfNames(200'000);
    // Confirms the premise: if MAX_BYTES were raised above this text's size, the refusal below
    // would no longer be tested.
    ASSERT_GT(text.size(), ClientConfigDocument::MAX_BYTES);
    engine::LogCapture log;
    EXPECT_FALSE(ClientConfigDocument::Parse(text));
    EXPECT_EQ(log.Count(engine::LogLevel::ERROR), 1);
    EXPECT_TRUE(log.Contains(
        fmt::format("the document is {} bytes, more than the {}", text.size(), ClientConfigDocument::MAX_BYTES),
        engine::LogLevel::ERROR));
}

}  // namespace
