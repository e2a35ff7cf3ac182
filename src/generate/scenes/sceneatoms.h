#pragma once
// Scene atoms: the selectable pieces of a scene that is not a map, shared by every family's editing
// operations and by the scene editor's canvas.

#include <optional>
#include <string>
#include <vector>

#include "world/worldproject.h"

namespace kalidora {

struct AtomRect {
    double x = 0, y = 0, w = 0, h = 0;
    bool operator==(const AtomRect&) const = default;
};

struct SceneAtom {
    std::string key;  // kind ":" index
    std::string kind; // "spawn", "door", "ladder", "prop", "platform", …
    int index = 0;
    std::string label; // shown translated
    AtomRect rect;
    bool resizable = false;
    bool operator==(const SceneAtom&) const = default;
};

// A changed scene and the key of the atom the change made (the copy, the added piece).
struct AtomEdit {
    Scene scene;
    std::string key;
};

struct AtomKey {
    std::string kind;
    std::size_t index = 0;
};

std::string atomKey(const std::string& kind, std::size_t index);
// Split at the first ":"; none when the index is not a number.
std::optional<AtomKey> parseAtomKey(const std::string& key);

// The atom under a point (each rectangle grown by pad): the first kind present in the order wave,
// spawn, boss, enemy, door, ladder, prop, platform wins; among several platforms (or enemies) the
// smallest area, otherwise the first in list order.
std::optional<SceneAtom> hitTestAtoms(const std::vector<SceneAtom>& atoms, Point point, double pad);

} // namespace kalidora
