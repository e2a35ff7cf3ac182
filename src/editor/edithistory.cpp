/*
 * Moves entries between a done and an undone stack, running the entry's own callback on the way.
 * bytes_ covers both stacks, so undo and redo leave it as it is, while a push subtracts the undone
 * entries it discards and then trims the oldest done ones.
 */
#include "editor/edithistory.h"

namespace kalidora {

void EditHistory::push(EditEntry entry) {
    bytes_ += entry.bytes;
    done_.push_back(std::move(entry));
    for (const auto& e : undone_)
        bytes_ -= e.bytes;
    undone_.clear();
    trim();
    changed();
}

std::optional<QString> EditHistory::undo() {
    if (done_.empty()) return std::nullopt;
    EditEntry entry = std::move(done_.back());
    done_.pop_back();
    // The callback runs while the entry is in neither stack; onChange follows once it has been
    // moved.
    if (entry.undo) entry.undo();
    QString label = entry.label;
    undone_.push_back(std::move(entry));
    changed();
    return label;
}

std::optional<QString> EditHistory::redo() {
    if (undone_.empty()) return std::nullopt;
    EditEntry entry = std::move(undone_.back());
    undone_.pop_back();
    if (entry.redo) entry.redo();
    QString label = entry.label;
    done_.push_back(std::move(entry));
    changed();
    return label;
}

void EditHistory::clear() {
    done_.clear();
    undone_.clear();
    bytes_ = 0;
    changed();
}

void EditHistory::setByteBudget(std::size_t bytes) {
    budget_ = bytes;
    trim();
}

// Undone entries count in bytes_, but only done ones are dropped here.
void EditHistory::trim() {
    // The newest entry always stays, even when it alone is over the budget: the gesture it
    // records has already happened and must stay undoable.
    while (done_.size() > std::size_t(kLimit) || (bytes_ > budget_ && done_.size() > 1)) {
        bytes_ -= done_.front().bytes;
        done_.pop_front();
    }
}

void EditHistory::changed() {
    if (onChange) onChange();
}

} // namespace kalidora
