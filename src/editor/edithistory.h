#pragma once
// The editor's undo history: labelled entries that carry their own before and after states.
// It keeps the newest 120 entries and, so that large strokes cannot exhaust memory, at most a
// budget of stored bytes, dropping the oldest entries beyond either limit.

#include <QString>

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>

namespace kalidora {

struct EditEntry {
    QString label;
    std::function<void()> undo;
    std::function<void()> redo;
    // What the entry's states keep in memory, as counted against the byte budget.
    std::size_t bytes = 0;
};

class EditHistory {
public:
    static constexpr int kLimit = 120;
    static constexpr std::size_t kDefaultByteBudget = std::size_t(512) << 20;

    void push(EditEntry entry);
    // The label of the entry undone or redone; nothing when there was none.
    std::optional<QString> undo();
    std::optional<QString> redo();
    void clear();

    bool canUndo() const { return !done_.empty(); }
    bool canRedo() const { return !undone_.empty(); }
    QString undoLabel() const { return done_.empty() ? QString() : done_.back().label; }
    QString redoLabel() const { return undone_.empty() ? QString() : undone_.back().label; }
    int undoCount() const { return int(done_.size()); }
    int redoCount() const { return int(undone_.size()); }
    std::size_t storedBytes() const { return bytes_; }

    void setByteBudget(std::size_t bytes);
    std::size_t byteBudget() const { return budget_; }

    std::function<void()> onChange;

private:
    void trim();
    void changed();
    std::deque<EditEntry> done_;
    std::deque<EditEntry> undone_;
    std::size_t bytes_ = 0;
    std::size_t budget_ = kDefaultByteBudget;
};

} // namespace kalidora
