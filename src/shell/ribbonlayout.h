#pragma once
// Where each command sits on the ribbon: the four tabs, their groups and, in each group, the
// actions in the order they are drawn. Groups whose actions the frame lacks are not built.

#include <vector>

#include "shell/actiontable.h"

namespace kalidora {

struct RibbonItem {
    enum Kind {
        Button,   // a large button with its label under the icon
        Column,   // small buttons stacked in one column
        Swatches, // the material swatches, stacked in one column
        Slider,   // a labelled slider showing its value as a percentage
        Choice,   // a list of choices; the value is the choice's place, from 1
    };
    Kind kind;
    std::vector<ActionId> actions;
    std::vector<const char*> choices = {}; // a Choice's entries
};

struct RibbonGroupLayout {
    const char* label; // a translation key
    std::vector<RibbonItem> items;
};

struct RibbonTabLayout {
    const char* id;    // the stored tab ("inicio")
    const char* label; // a translation key
    std::vector<RibbonGroupLayout> groups;
};

const std::vector<RibbonTabLayout>& ribbonLayout();

} // namespace kalidora
