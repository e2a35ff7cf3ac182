/*
 * Exercises an undo history through its public calls only. Each entry carries two closures that
 * write fixed numbers into a local int, so the value of that int shows which closure ran last. The
 * tests push entries, walk back and forward, and then check the limits on entry count and stored
 * bytes.
 */
#include <gtest/gtest.h>

#include "editor/edithistory.h"

namespace kalidora {
namespace {

EditEntry entry(const QString& label, int* value, int before, int after, std::size_t bytes = 0) {
    // The closures keep the raw pointer, so the int must still exist whenever undo or redo runs.
    return {label, [value, before] { *value = before; }, [value, after] { *value = after; }, bytes};
}

TEST(EditHistory, KeepsTheNewest120Entries) {
    EditHistory h;
    int v = 0;
    for (int i = 1; i <= 121; ++i)
        h.push(entry(QString::number(i), &v, i - 1, i));
    EXPECT_EQ(h.undoCount(), 120);
    EXPECT_EQ(h.undoLabel(), "121");
    int undone = 0;
    QString last;
    while (auto label = h.undo()) {
        last = *label;
        ++undone;
    }
    EXPECT_EQ(undone, 120);
    EXPECT_EQ(last, "2"); // the first entry was dropped
    // Undoing entry 2 writes its before value, 2 - 1 = 1. Had entry 1 survived, v would end at 0.
    EXPECT_EQ(v, 1);
}

TEST(EditHistory, UndoRedoAndAPushAfterUndoEmptiesRedo) {
    EditHistory h;
    int changes = 0;
    h.onChange = [&] { ++changes; };
    int v = 0;
    h.push(entry("a", &v, 0, 1));
    v = 1;
    h.push(entry("b", &v, 1, 2));
    v = 2;
    EXPECT_EQ(h.undo(), "b");
    EXPECT_EQ(v, 1);
    EXPECT_TRUE(h.canRedo());
    EXPECT_EQ(h.redoLabel(), "b");
    EXPECT_EQ(h.redo(), "b");
    EXPECT_EQ(v, 2);
    EXPECT_EQ(h.undo(), "b");
    h.push(entry("c", &v, 1, 3));
    EXPECT_FALSE(h.canRedo());
    EXPECT_EQ(h.redoLabel(), "");
    EXPECT_FALSE(h.redo());
    h.clear();
    EXPECT_FALSE(h.canUndo());
    EXPECT_FALSE(h.undo());
    EXPECT_EQ(h.undoLabel(), "");
    // The redo and undo calls that found nothing to do are not counted.
    EXPECT_EQ(changes, 7); // push, push, undo, redo, undo, push, clear
}

TEST(EditHistory, DropsTheOldestEntriesBeyondTheByteBudget) {
    EditHistory h;
    h.setByteBudget(1000);
    int v = 0;
    for (int i = 0; i < 5; ++i)
        h.push(entry(QString::number(i), &v, 0, 0, 300));
    // Three entries take 900 bytes; a fourth would make 1200.
    EXPECT_EQ(h.undoCount(), 3);
    EXPECT_EQ(h.storedBytes(), 900u);
    // One entry larger than the whole budget still stays undoable, alone.
    h.push(entry("big", &v, 0, 0, 5000));
    EXPECT_EQ(h.undoCount(), 1);
    EXPECT_EQ(h.undoLabel(), "big");
    // Redo entries count until a push drops them.
    h.undo();
    EXPECT_EQ(h.storedBytes(), 5000u);
    h.push(entry("small", &v, 0, 0, 10));
    EXPECT_EQ(h.storedBytes(), 10u);
    EXPECT_EQ(EditHistory::kDefaultByteBudget, std::size_t(512) << 20);
}

} // namespace
} // namespace kalidora
