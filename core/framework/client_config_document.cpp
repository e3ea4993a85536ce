#include "core/framework/client_config_document.h"

#include "engine/core/log.h"
#include "engine/io/json_fields.h"

namespace {

constexpr std::string_view CONTEXT = "configuration";

// Walks the text for the names of the top-level object's members without building anything. A parser callback
// could record them in the one parse, but the library then rescans an object's members each time one of its
// object values closes: quadratic in a flood of names.
class TopLevelNames final {
public:
    using Json = nlohmann::json;

    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(Json::number_integer_t) { return true; }
    bool number_unsigned(Json::number_unsigned_t) { return true; }
    bool number_float(Json::number_float_t, const Json::string_t&) { return true; }
    bool string(Json::string_t&) { return true; }
    bool binary(Json::binary_t&) { return true; }
    bool start_object(size_t) { return Enter(); }
    bool end_object() { return Leave(); }
    bool start_array(size_t) { return Enter(); }
    bool end_array() { return Leave(); }
    bool key(Json::string_t& name) {
        if (m_depth == 1 && ++m_count <= ClientConfigDocument::MAX_TABLE_MEMBERS) m_names.push_back(name);
        return true;
    }
    // The text has parsed already; a failure here cannot happen and would only leave the names short.
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception&) { return false; }

    size_t Count() const { return m_count; }
    std::vector<std::string> TakeNames() { return std::move(m_names); }

private:
    bool Enter() {
        ++m_depth;
        return true;
    }
    bool Leave() {
        --m_depth;
        return true;
    }

    int m_depth = 0;
    size_t m_count = 0;
    std::vector<std::string> m_names;
};

}  // namespace

std::optional<ClientConfigDocument> ClientConfigDocument::Parse(std::string_view text) {
    if (text.size() > MAX_BYTES) {
        engine::Log::Error("{}: the document is {} bytes, more than the {} a configuration may have; refused", CONTEXT,
                           text.size(), MAX_BYTES);
        return std::nullopt;
    }
    // The ordinary object type keeps names sorted, so a flood of names is cheap to insert; the order the ad
    // network table needs is taken on the side.
    std::string failure;
    std::optional<nlohmann::json> root = engine::ParseJson(text, failure);
    if (!root) {
        engine::Log::Error("{}: {}", CONTEXT, failure);
        return std::nullopt;
    }
    ClientConfigDocument document;
    document.m_root = std::move(*root);
    if (!document.m_root.is_object()) {
        engine::Log::Error("{}: the document is {}, not a JSON object; refused", CONTEXT, document.m_root.type_name());
        return std::nullopt;
    }
    TopLevelNames names;
    nlohmann::json::sax_parse(text, &names);
    document.m_memberCount = names.Count();
    document.m_namesInOrder = names.TakeNames();
    return document;
}
