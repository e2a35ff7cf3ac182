#pragma once
// What a tool gesture hands back to the editor: the undo entry it made (applied already), the
// toast it asks for, and the object selection its undo and redo restore. Kept free of the editor
// so the edits can be tested on a bare document.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "document/mapdocument.h"

namespace kalidora {

// The object selection: ids in insertion order and the primary one.
struct ToolSelection {
    std::vector<std::string> ids;
    std::optional<std::string> primary;

    bool contains(const std::string& id) const;
    bool empty() const { return ids.empty(); }
    void clear();
    void only(const std::string& id);
    // `ids` selected, `primary` (or the last of them) primary.
    void set(std::vector<std::string> ids, std::optional<std::string> primary = std::nullopt);
    // Adds or removes one id; a removed primary passes to the last remaining member.
    void toggle(const std::string& id);
    // Drops ids that are not in the document; a missing primary passes to the last member.
    void prune(const MapDocument& doc);
    bool operator==(const ToolSelection&) const = default;
};

// An undo entry: its label and the two actions, which carry their own states.
struct DocEdit {
    std::string label;
    std::function<void(MapDocument&, ToolSelection&)> undo;
    std::function<void(MapDocument&, ToolSelection&)> redo;
};

struct ToolToast {
    std::string key; // the Spanish text, also its translation key
    std::vector<std::pair<std::string, std::string>> values;
    bool operator==(const ToolToast&) const = default;
};

struct EditOutcome {
    std::optional<DocEdit> edit;
    std::optional<ToolToast> toast;
    explicit operator bool() const { return edit.has_value(); }
};

// "Mover objeto" for one, "Mover {n} objetos" with the count for more.
std::string countLabel(const char* one, const char* many, std::size_t n);
// Replaces "{name}" placeholders in a text.
std::string fillPlaceholder(std::string text, const std::string& name, const std::string& value);

// Index of the record with that id, or -1.
template <typename Record> int indexOfId(const std::vector<Record>& list, const std::string& id) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].id == id) return int(i);
    return -1;
}

template <typename Record> Record* findById(std::vector<Record>& list, const std::string& id) {
    const int i = indexOfId(list, id);
    return i < 0 ? nullptr : &list[std::size_t(i)];
}

// Removes a record by id; appends again those of `records` that are not present.
template <typename Record> void eraseById(std::vector<Record>& list, const std::string& id) {
    const int i = indexOfId(list, id);
    if (i >= 0) list.erase(list.begin() + i);
}
template <typename Record> void appendMissing(std::vector<Record>& list, const std::vector<Record>& records) {
    for (const Record& r : records)
        if (indexOfId(list, r.id) < 0) list.push_back(r);
}
// Puts a record back at its former index, clamped to the list's length.
template <typename Record> void insertAt(std::vector<Record>& list, std::size_t index, const Record& record) {
    list.insert(list.begin() + std::ptrdiff_t(std::min(index, list.size())), record);
}

} // namespace kalidora
