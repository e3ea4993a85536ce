#pragma once

#include <functional>
#include <string>
#include <vector>

class GameData;

/// What the records of one read leave for later: the references between records, resolved once every record
/// is known (a weapon's higher tier may come later in its list, a structure may list effects read after it),
/// and the object templates the records name, for the template check.
class ContentLinks final {
public:
    /// A template path named by a record: where (the field's path) and which.
    struct NamedTemplate {
        std::string path;
        std::string templatePath;
    };
    using Link = std::function<void(const GameData& data)>;

    /// Keeps `link` until `Resolve`.
    void Add(Link link) { m_links.push_back(std::move(link)); }
    /// Resolves every kept link against `data`, the records read, and forgets them.
    void Resolve(const GameData& data);

    void NoteTemplate(std::string path, std::string templatePath);
    /// Every template named since this was made, in the order met.
    const std::vector<NamedTemplate>& Templates() const { return m_templates; }

private:
    std::vector<Link> m_links;
    std::vector<NamedTemplate> m_templates;
};
