/*
 * Queues links between records and runs them in the order added; template names only pile up.
 */
#include "core/content/content_links.h"

#include <utility>

void ContentLinks::Resolve(const GameData& data) {
    // The queue is moved out first, so a link that adds another cannot disturb this loop; the new
    // one waits for the next call.
    std::vector<Link> links = std::move(m_links);
    m_links.clear();
    for (const Link& link : links)
        link(data);
}

void ContentLinks::NoteTemplate(std::string path, std::string templatePath) {
    m_templates.push_back(NamedTemplate{std::move(path), std::move(templatePath)});
}
