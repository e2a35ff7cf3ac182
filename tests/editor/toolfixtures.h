#pragma once
// Small documents and checks shared by the tool tests.

#include <gtest/gtest.h>

#include <string>

#include "document/mapdocument.h"
#include "document/mapfile.h"
#include "editor/tooledit.h"

namespace kalidora {

inline MapDocument smallDoc(double w = 640, double h = 480) {
    MapDocument d = newMapDocument(w, h, 64);
    d.grid.snap = true;
    return d;
}

inline MapObject box(const std::string& id, double x, double y, double w = 40, double h = 40) {
    MapObject o;
    o.id = id;
    o.name = id;
    o.ref = {"demo", "topdown/" + id + ".svg"};
    o.key = o.ref.key();
    o.x = x;
    o.y = y;
    o.w = w;
    o.h = h;
    o.scale = 1;
    o.anchor = {0.5, 0.5};
    return o;
}

inline std::string text(const MapDocument& d) {
    return serializeMap(d, "prueba");
}

// The gesture made one entry; undo gives back `before` exactly and redo the state after it.
inline void expectUndoRedo(MapDocument& doc, const std::string& before, const EditOutcome& outcome) {
    ASSERT_TRUE(outcome.edit);
    const std::string after = text(doc);
    ToolSelection sel;
    outcome.edit->undo(doc, sel);
    EXPECT_EQ(text(doc), before) << outcome.edit->label;
    outcome.edit->redo(doc, sel);
    EXPECT_EQ(text(doc), after) << outcome.edit->label;
}

} // namespace kalidora
