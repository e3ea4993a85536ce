#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A small XML document: a declaration and one root element whose child elements hold text, which is what a
/// settings record needs. Built, written and read here so that game code never sees the XML library.
class XmlDocument final {
public:
    /// A document with an XML declaration and an empty root element `rootName`.
    explicit XmlDocument(std::string_view rootName);
    ~XmlDocument();
    XmlDocument(XmlDocument&& other) noexcept;
    XmlDocument& operator=(XmlDocument&& other) noexcept;
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    /// The document in `text` (UTF-8), or none when it is not well-formed or has no root element; the reason and
    /// its position are logged.
    static std::optional<XmlDocument> Parse(std::string_view text);

    std::string RootName() const;
    /// Appends a child element `name` holding `text` to the root. A name that XML does not allow is logged and
    /// nothing is added; returns whether the element was added.
    bool AppendChild(std::string_view name, std::string_view text);
    /// The text of the root's first child element `name`; empty for an empty element, none when there is none.
    std::optional<std::string> ChildText(std::string_view name) const;
    /// Whether the root's first child element `name` holds elements of its own rather than plain text.
    bool ChildHoldsElements(std::string_view name) const;
    /// The document as UTF-8 text, declaration first, one child element per indented line.
    std::string ToString() const;

private:
    struct Impl;

    XmlDocument();

    std::unique_ptr<Impl> m_impl;  // none only in a document that was moved from
};

}  // namespace engine
