/*
 * Feeds JSON text to ClientStaticConfig::FromJson and checks which fields take the document's
 * value, which keep their default and what reaches the log. A document that parses to an object
 * gives a config even when some fields are bad: those fall back to the default or are brought into
 * range, with a warning. Text that is no JSON object gives an empty result and one error. Each
 * LogCapture is created before the parse whose messages it has to catch. The last test parses the
 * configuration from the data directory and pins the ad settings it asks for.
 */
#include "core/framework/client_static_config.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "core/framework/client_config_document.h"
#include "core/framework/first_scene.h"
#include "engine/core/log.h"

namespace {

using ::testing::ElementsAre;

TEST(ClientStaticConfigTest, APartialDocumentKeepsTheOtherDefaults) {
    // The nested object and the unknown key must not stop the named fields from being read.
    // PauseADNumber, OpenMode and the others checked at the end are absent from the text and so
    // show the defaults.
    auto config = ClientStaticConfig::FromJson(R"({"RebirthCount": 5, "OrderADReward": ["GDT", "CSJ"],
                                                   "GDTRewardADMgr": {"SetAPPKEY": "k"}, "Unknown": 1})");
    // Dereferencing an empty optional is undefined, so the test has to stop here if the parse
    // gives nothing.
    ASSERT_TRUE(config);
    EXPECT_EQ(config->RebirthCount, 5);
    EXPECT_THAT(config->OrderADReward, ElementsAre("GDT", "CSJ"));
    EXPECT_EQ(config->PauseADNumber, 99);
    EXPECT_THAT(config->OpenMode, ElementsAre(1, 1, 1));
    EXPECT_EQ(config->ModeProbability, "100,100,100,100,100,100,0");
    EXPECT_TRUE(config->EnableADBanner);
    EXPECT_EQ(config->EnableLoopAD, 2);
}

TEST(ClientStaticConfigTest, WrongTypedFieldsKeepTheirDefaultsAndAreLogged) {
    struct Case {
        const char* document;
        const char* field;
    };
    // The kinds of mismatch are text for a number, a fraction for an integer, a number for a flag,
    // one wrong element inside an array and a single text for a list.
    const Case cases[] = {
        {R"({"RebirthCount": "5"})", "RebirthCount"},     {R"({"RebirthCount": 2.5})", "RebirthCount"},
        {R"({"EnableADReward": 0})", "EnableADReward"},   {R"({"OpenMode": [1, "x", 1]})", "OpenMode"},
        {R"({"OrderADReward": "GDT"})", "OrderADReward"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        engine::LogCapture log;
        auto config = ClientStaticConfig::FromJson(c.document);
        ASSERT_TRUE(config);
        // All four fields are checked for every case, so a bad value in one is also shown to leave
        // the other three alone.
        EXPECT_EQ(config->RebirthCount, 3);
        EXPECT_TRUE(config->EnableADReward);
        EXPECT_THAT(config->OpenMode, ElementsAre(1, 1, 1));
        EXPECT_TRUE(config->OrderADReward.empty());
        EXPECT_TRUE(log.Contains(c.field, engine::LogLevel::WARNING));
    }
}

TEST(ClientStaticConfigTest, CountsPricesAndIntervalsOutsideTheirRangeAreBroughtInAndReported) {
    struct Case {
        const char* document;
        const char* field;
        // A pointer to member lets each row say which int field to read from the parsed config.
        int ClientStaticConfig::*member;
        int kept;
    };
    // Values stop at the nearer bound: 99999999999 does not even fit a 32-bit int and still ends
    // at 100, while -5 rises to 0. The lower bound is not 0 for each field, since -40 for
    // OpenMixModeDiff stops at -1.
    const Case cases[] = {
        {R"({"RebirthCount": 99999999999})", "RebirthCount", &ClientStaticConfig::RebirthCount, 100},
        {R"({"ShopAssetParameter": 2147483647})", "ShopAssetParameter", &ClientStaticConfig::ShopAssetParameter,
         1000000},
        {R"({"GameAINumber": 1000000})", "GameAINumber", &ClientStaticConfig::GameAINumber, 100},
        {R"({"PropLockPrice": -5})", "PropLockPrice", &ClientStaticConfig::PropLockPrice, 0},
        {R"({"OpenMixModeDiff": -40})", "OpenMixModeDiff", &ClientStaticConfig::OpenMixModeDiff, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        engine::LogCapture log;
        auto config = ClientStaticConfig::FromJson(c.document);
        ASSERT_TRUE(config);
        EXPECT_EQ((*config).*c.member, c.kept);
        EXPECT_TRUE(log.Contains(fmt::format("ClientStaticConfig.{}", c.field), engine::LogLevel::WARNING));
        EXPECT_TRUE(log.Contains("out of range", engine::LogLevel::WARNING));
    }
    // Array elements are brought into range one by one: the 7 becomes 1, and the 1 and the 0
    // beside it stay.
    auto modes = ClientStaticConfig::FromJson(R"({"OpenMode": [1, 7, 0]})");
    ASSERT_TRUE(modes);
    EXPECT_THAT(modes->OpenMode, ElementsAre(1, 1, 0));
}

TEST(ClientStaticConfigTest, AnOpenModeLongerThanTheModeButtonsIsCutToThem) {
    // The 0 in second place shows that the first three entries are kept; falling back to the
    // default would give 1, 1, 1.
    auto config = ClientStaticConfig::FromJson(R"({"OpenMode": [1, 0, 1, 1, 0]})");
    ASSERT_TRUE(config);
    EXPECT_THAT(config->OpenMode, ElementsAre(1, 0, 1));
}

TEST(ClientStaticConfigTest, AnUnreadableDocumentIsRefusedWithOneReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // The truncated object is 18 characters long, so column 18 is its last one, the 5. The final
    // two texts are valid JSON of another kind and get the other reason.
    const Case cases[] = {
        {"", "JSON syntax error at line 1"},
        {"{\"RebirthCount\": 5", "JSON syntax error at line 1, column 18"},
        {"<html>404</html>", "JSON syntax error at line 1, column 1"},
        {"[1, 2]", "not a JSON object"},
        {"5", "not a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::LogCapture log;
        EXPECT_FALSE(ClientStaticConfig::FromJson(c.text));
        EXPECT_TRUE(log.Contains(c.reason, engine::LogLevel::ERROR));
        EXPECT_EQ(log.Count(engine::LogLevel::ERROR), 1) << "a syntax error is not also said to be no object";
    }
}

// A host that floods the document with names still configures the game: fields are looked up by name.
TEST(ClientStaticConfigTest, AFloodOfUnknownNamesStillMapsTheFields) {
    // The real field comes after 10,000 unknown ones, so a mapping that gave up part of the way
    // would miss it. Each filler entry brings its own comma, which leaves the last field to close
    // the object.
    std::string text = "{";
    for (int i = 0; i < 10'000; ++i)
        text += "\"k" + std::to_string(i) + "\":{},";
    text += "\"RebirthCount\": 5}";
    // The text comes to about 109,000 bytes; staying within the limit keeps this a test of the
    // number of names, not of the size.
    ASSERT_LE(text.size(), ClientConfigDocument::MAX_BYTES);

    auto config = ClientStaticConfig::FromJson(text);
    ASSERT_TRUE(config);
    EXPECT_EQ(config->RebirthCount, 5);
}

TEST(ClientStaticConfigTest, TheBundledConfigurationMapsWithoutAComplaintAndAsksForCSJAdsAtThePauses) {
    // A file that does not open leaves the text empty, which FromJson refuses, so the assertion on
    // config reports it.
    std::ifstream in(std::string(MARROWVALE_DATA_DIR) + "/config/" + std::string(FirstScene::CONFIG_PATH));
    // The extra parentheses around the first iterator keep the line from being read as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::LogCapture log;
    const std::optional<ClientStaticConfig> config = ClientStaticConfig::FromJson(text);
    ASSERT_TRUE(config);
    EXPECT_EQ(log.Count(engine::LogLevel::WARNING), 0);
    for (const auto* order :
         {&config->OrderADBanner, &config->OrderADFullScreen, &config->OrderADReward, &config->OrderADInterstitial})
        EXPECT_THAT(*order, ElementsAre("CSJ"));
    EXPECT_EQ(config->EnableStartWaveAD, 0) << "no ad covers a running wave";
    EXPECT_EQ(config->EnableStartShopAD, 0);
    EXPECT_EQ(config->EnableEndWaveAD, 4);
    EXPECT_EQ(config->EnableEndGameAD, 2);
    EXPECT_EQ(config->EnableBackToGameloginAD, 4);
}

}  // namespace
