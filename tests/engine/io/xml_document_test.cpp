/*
 * Checks writing, reading and querying of a small XML document made of a root and its children.
 * One test writes a document and parses its own output back; the others parse literal text,
 * including a record in another serializer's style and several broken ones. Failures are expected
 * as return values plus logged errors: `Parse` gives nullopt, `AppendChild` gives false.
 */
#include "engine/io/xml_document.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"

namespace {

TEST(XmlDocumentTest, RoundTripKeepsDeclarationRootAndChildTextsInOrder) {
    engine::XmlDocument written("SaveState");
    EXPECT_TRUE(written.AppendChild("ShowPing", "false"));
    EXPECT_TRUE(written.AppendChild("ShowFrameRate", "true"));
    EXPECT_TRUE(written.AppendChild("Language", "zh-CN"));
    // Markup characters have to be escaped on writing and come back unchanged on reading.
    EXPECT_TRUE(written.AppendChild("Escaped", "<a & \"b\">"));
    EXPECT_TRUE(written.AppendChild("Spaced", "  two  "));
    // Text made only of whitespace is what XML parsers tend to drop, so it is tested apart from
    // the empty text below.
    EXPECT_TRUE(written.AppendChild("Blank", " "));
    EXPECT_TRUE(written.AppendChild("Empty", ""));
    EXPECT_TRUE(written.AppendChild("Name", "玩家"));
    const std::string text = written.ToString();

    // `rfind` from position 0 can match only at the very start, so this is a "starts with" check.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>", 0), 0u) << text;
    const size_t ping = text.find("<ShowPing>false</ShowPing>");
    const size_t frameRate = text.find("<ShowFrameRate>true</ShowFrameRate>");
    const size_t language = text.find("<Language>zh-CN</Language>");
    ASSERT_NE(ping, std::string::npos) << text;
    ASSERT_NE(language, std::string::npos) << text;
    // `frameRate` needs no check of its own: if it were missing it would be npos, the largest
    // `size_t`, and the next comparison would fail.
    EXPECT_LT(ping, frameRate);
    EXPECT_LT(frameRate, language);

    std::optional<engine::XmlDocument> read = engine::XmlDocument::Parse(text);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->RootName(), "SaveState");
    EXPECT_EQ(read->ChildText("ShowPing"), "false");
    EXPECT_EQ(read->ChildText("ShowFrameRate"), "true");
    EXPECT_EQ(read->ChildText("Language"), "zh-CN");
    EXPECT_EQ(read->ChildText("Escaped"), "<a & \"b\">");
    EXPECT_EQ(read->ChildText("Spaced"), "  two  ");
    EXPECT_EQ(read->ChildText("Blank"), " ");
    EXPECT_EQ(read->ChildText("Empty"), "");
    EXPECT_EQ(read->ChildText("Name"), "玩家");
    // An absent child gives nullopt, whereas "Empty" above gives an empty string.
    EXPECT_EQ(read->ChildText("Missing"), std::nullopt);
}

TEST(XmlDocumentTest, ReadsARecordWrittenByAnotherSerializer) {
    // Namespace attributes on the root and a declaration that names another encoding than the UTF-8 text has.
    std::optional<engine::XmlDocument> read = engine::XmlDocument::Parse(
        "<?xml version=\"1.0\" encoding=\"utf-16\"?>\r\n"
        "<SaveState xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\r\n"
        "  <ShowPing>true</ShowPing>\r\n"
        "  <ShowFrameRate>false</ShowFrameRate>\r\n"
        "</SaveState>");
    // Honouring the declared utf-16 would misread these single-byte characters, so the declaration
    // must not decide the decoding.
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->RootName(), "SaveState");
    EXPECT_EQ(read->ChildText("ShowPing"), "true");
    EXPECT_EQ(read->ChildText("ShowFrameRate"), "false");
    EXPECT_EQ(read->ChildText("Language"), std::nullopt);
}

TEST(XmlDocumentTest, AChildHoldingElementsIsToldFromOneHoldingText) {
    auto read = engine::XmlDocument::Parse(
        "<SaveState><Language><Code>en</Code></Language><Mixed>a<b/></Mixed><Plain>en</Plain><Empty/></SaveState>");
    ASSERT_TRUE(read);
    // One child element is enough: "Mixed" holds the text "a" as well as an element and still
    // counts. An empty child and an absent one both answer false.
    const struct {
        const char* name;
        bool holdsElements;
    } cases[] = {{"Language", true}, {"Mixed", true}, {"Plain", false}, {"Empty", false}, {"Absent", false}};
    for (const auto& c : cases)
        EXPECT_EQ(read->ChildHoldsElements(c.name), c.holdsElements) << c.name;
}

TEST(XmlDocumentTest, BrokenDocumentIsReportedNotThrown) {
    // In order: no input, plain text, an unclosed root, a child closed by the wrong tag, a
    // declaration without a root, and an attribute without a value.
    for (const char* text : {"", "not xml at all", "<SaveState>", "<SaveState><ShowPing>true</SaveState>",
                             "<?xml version=\"1.0\"?>", "<SaveState attr=></SaveState>"}) {
        SCOPED_TRACE(text);
        engine::LogCapture log;
        EXPECT_EQ(engine::XmlDocument::Parse(text), std::nullopt);
        EXPECT_TRUE(log.Contains("cannot read", engine::LogLevel::ERROR));
    }
}

TEST(XmlDocumentTest, NamesXmlDoesNotAllowAreLoggedAndLeftOut) {
    engine::LogCapture log;
    engine::XmlDocument document("SaveState");
    const std::string before = document.ToString();
    // Empty, starting with a digit, containing a space, containing markup, and starting with a
    // dash.
    for (const char* name : {"", "1st", "two words", "a<b", "-dash"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(document.AppendChild(name, "value"));
    }
    EXPECT_EQ(document.ToString(), before);
    // Exactly one error for each of the five names. It is counted before the bad root below, which
    // logs another.
    EXPECT_EQ(log.Count(engine::LogLevel::ERROR), 5);

    engine::XmlDocument badRoot("not a name");
    // The constructor cannot return a failure, so it falls back to a usable root name.
    EXPECT_EQ(badRoot.RootName(), "root");
    EXPECT_TRUE(log.Contains("not a name", engine::LogLevel::ERROR));
}

}  // namespace
