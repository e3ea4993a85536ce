/*
 * Keeps a pugixml document behind a private Impl and offers it as a root element with named
 * children. A document starts either from a root name or from Parse; the other methods work on the
 * root's direct children, and ToString writes the whole tree. A document that was moved from has
 * no Impl, which the methods check before answering with an empty result.
 */
#include "engine/io/xml_document.h"

#include <algorithm>
#include <sstream>

#include <pugixml.hpp>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr const char* FALLBACK_ROOT = "root";

bool IsNameStart(char c) {
    // Bytes of multi-byte UTF-8 sequences are let through: XML allows most letters of other scripts.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}

bool IsNameChar(char c) {
    return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// The empty check must come first, as front() needs a character. "_2nd" is valid, "2nd" is not.
bool IsValidName(std::string_view name) {
    return !name.empty() && IsNameStart(name.front()) && std::all_of(name.begin() + 1, name.end(), IsNameChar);
}

}  // namespace

struct XmlDocument::Impl {
    pugi::xml_document document;

    // Skips the XML declaration, which is a child of the document as well. Without a root this is
    // a null node, on which pugixml calls do nothing.
    pugi::xml_node Root() const { return document.document_element(); }
};

XmlDocument::XmlDocument() : m_impl(std::make_unique<Impl>()) {}

XmlDocument::XmlDocument(std::string_view rootName) : XmlDocument() {
    // The declaration is appended before the root because XML allows it only at the very start.
    pugi::xml_node declaration = m_impl->document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    std::string name(rootName);
    if (!IsValidName(name)) {
        Log::Error("xml: '{}' is not an element name; the root is named '{}'", name, FALLBACK_ROOT);
        name = FALLBACK_ROOT;
    }
    m_impl->document.append_child(name.c_str());
}

XmlDocument::~XmlDocument() = default;
XmlDocument::XmlDocument(XmlDocument&& other) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&& other) noexcept = default;

std::optional<XmlDocument> XmlDocument::Parse(std::string_view text) {
    XmlDocument parsed;
    // The declaration is kept so that ToString can write it back. Text of blanks alone survives
    // when it is an element's only content: "<a> </a>" reads as " ".
    const unsigned int options = pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single;
    pugi::xml_parse_result result =
        parsed.m_impl->document.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
    if (!result) {
        Log::Error("xml: cannot read the document: {} at byte {}", result.description(), result.offset);
        return std::nullopt;
    }
    return parsed;
}

std::string XmlDocument::RootName() const {
    return m_impl ? m_impl->Root().name() : "";
}

bool XmlDocument::AppendChild(std::string_view name, std::string_view text) {
    if (!m_impl) return false;
    const std::string element(name);
    if (!IsValidName(element)) {
        Log::Error("xml: '{}' is not an element name; nothing added to <{}>", element, RootName());
        return false;
    }
    pugi::xml_node child = m_impl->Root().append_child(element.c_str());
    // The text is stored raw and escaped on saving: "a<b" is written as "a&lt;b".
    child.append_child(pugi::node_pcdata).set_value(text.data(), text.size());
    return true;
}

std::optional<std::string> XmlDocument::ChildText(std::string_view name) const {
    if (!m_impl) return std::nullopt;
    // Takes the first child of that name. AppendChild never replaces one, so a second of the same
    // name is saved but not returned here.
    pugi::xml_node child = m_impl->Root().child(std::string(name).c_str());
    if (!child) return std::nullopt;
    // A child without text of its own gives an empty string; none means there is no such child.
    return std::string(child.text().get());
}

bool XmlDocument::ChildHoldsElements(std::string_view name) const {
    if (!m_impl) return false;
    pugi::xml_node child = m_impl->Root().child(std::string(name).c_str());
    // A missing child is a null node and finds nothing, so false covers both an absent child and
    // one without elements.
    return static_cast<bool>(child.find_child([](pugi::xml_node node) { return node.type() == pugi::node_element; }));
}

std::string XmlDocument::ToString() const {
    if (!m_impl) return "";
    std::ostringstream out;
    m_impl->document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

}  // namespace engine
