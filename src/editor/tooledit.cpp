/*
 * Keeps an object selection consistent and fills in label templates. The selection methods
 * maintain one rule: primary is one of ids, and is unset when ids is empty. prune restores this
 * after objects have left the document.
 */
#include "editor/tooledit.h"

#include <algorithm>
#include <unordered_set>

namespace kalidora {

bool ToolSelection::contains(const std::string& id) const {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void ToolSelection::clear() {
    ids.clear();
    primary.reset();
}

void ToolSelection::only(const std::string& id) {
    ids = {id};
    primary = id;
}

void ToolSelection::set(std::vector<std::string> list, std::optional<std::string> first) {
    ids = std::move(list);
    if (first && contains(*first))
        primary = first;
    else if (!ids.empty())
        primary = ids.back();
    else
        primary.reset();
}

void ToolSelection::toggle(const std::string& id) {
    auto it = std::find(ids.begin(), ids.end(), id);
    if (it != ids.end()) {
        ids.erase(it);
        // Removing the primary passes the role to the last id left: with a, b, c and primary c,
        // toggling c makes b primary. Removing another id leaves it alone.
        if (primary == id) primary = ids.empty() ? std::nullopt : std::optional<std::string>(ids.back());
        return;
    }
    ids.push_back(id);
    primary = id;
}

void ToolSelection::prune(const MapDocument& doc) {
    std::unordered_set<std::string> present;
    present.reserve(doc.objects.size());
    for (const MapObject& o : doc.objects)
        present.insert(o.id);
    std::erase_if(ids, [&](const std::string& id) { return !present.count(id); });
    if (primary && !present.count(*primary)) primary.reset();
    if (!primary && !ids.empty()) primary = ids.back();
}

std::string countLabel(const char* one, const char* many, std::size_t n) {
    // Zero also takes the singular text.
    if (n <= 1) return one;
    return fillPlaceholder(many, "n", std::to_string(n));
}

std::string fillPlaceholder(std::string text, const std::string& name, const std::string& value) {
    const std::string token = "{" + name + "}";
    // The search resumes after the inserted value, so a value that itself contains the token is
    // not expanded again and the loop ends.
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
    return text;
}

} // namespace kalidora
