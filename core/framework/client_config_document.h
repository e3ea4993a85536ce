#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

/// The remote configuration document, parsed once at start-up: the ad facade reads its ad network table and
/// `ClientStaticConfig` its fields. The host is outside our control, so the document is bounded: a text past
/// MAX_BYTES is refused before parsing, and only the first MAX_TABLE_MEMBERS top-level names keep their order.
class ClientConfigDocument final {
public:
    /// A real configuration is a few kilobytes; parsing much more would stall the frame.
    static constexpr size_t MAX_BYTES = 256 * 1024;
    /// Top-level members past any real configuration (about 80 fields and at most 35 ad managers); a document
    /// with more has no ad network table worth reading.
    static constexpr size_t MAX_TABLE_MEMBERS = 1024;

    /// The document in `text`; none, logged once with the reason, when the text is too large, not JSON or not a
    /// JSON object.
    static std::optional<ClientConfigDocument> Parse(std::string_view text);

    const nlohmann::json& Root() const { return m_root; }
    /// How many top-level members the text holds, a repeated name counted each time.
    size_t MemberCount() const { return m_memberCount; }
    /// The top-level names in document order, repeats included; only the first MAX_TABLE_MEMBERS of them.
    const std::vector<std::string>& NamesInOrder() const { return m_namesInOrder; }

private:
    ClientConfigDocument() = default;

    nlohmann::json m_root;
    size_t m_memberCount = 0;
    std::vector<std::string> m_namesInOrder;
};
