#pragma once
// Arranging groups of objects: aligning and distributing the selection, formations and fills of
// copies around the primary object, and the scatter brush that drops copies along a stroke.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/tooledit.h"

namespace kalidora {

// A uniform number in [0, 1). Fills and the scatter brush are not seeded; tests pass their own.
using UniformSource = std::function<double()>;
UniformSource unseededUniform();

// "left", "center", "right", "top", "middle", "bottom"; 2 or more selected. "Alinear objetos" or
// "Centrar objetos".
EditOutcome alignSelected(MapDocument& doc, const ToolSelection& selection, const std::string& how);
// "x" or "y"; 3 or more selected. "Distribuir en horizontal" / "Distribuir en vertical".
EditOutcome distributeSelected(MapDocument& doc, const ToolSelection& selection, const std::string& axis);
// "row", "column", "grid", anything else a circle; count 2..24, spacing 8..512. Copies that would leave
// the document are left out. "Formación de {n}" with n counting the source and the copies placed.
EditOutcome formSelected(MapDocument& doc, ToolSelection& selection, const std::string& shape, double count,
                         double spacing);
// Up to count (1..200) copies within radius (24..2000), kept off the document's edges, visible
// objects and walls. "Rellenar con {n} objetos".
EditOutcome scatterSelected(MapDocument& doc, ToolSelection& selection, double count, double radius,
                            const UniformSource& uniform = unseededUniform());

// One stroke of the scatter brush from a source object; copies are appended as they are made.
class ScatterStroke {
public:
    static constexpr std::size_t kMaxCopies = 400;

    // Starts at the press and scatters once there; false without the source object.
    bool begin(MapDocument& doc, const std::string& sourceId, Point p,
               UniformSource uniform = unseededUniform());
    // One attempt at P; true when a copy was accepted.
    bool scatterAt(MapDocument& doc, Point p);
    // The attempts along the way from the last point to P.
    void scatterTo(MapDocument& doc, Point p);
    // "Dispersar objeto" / "Dispersar {n} objetos" and the toast "Dispersados {n} objetos"; nothing
    // without copies. The selection is left alone: the source stays the brush's object.
    EditOutcome commit(MapDocument& doc, ToolSelection& selection);

    bool active() const { return active_; }
    std::size_t copies() const { return copies_.size(); }

private:
    bool active_ = false;
    MapObject source_;
    Point last_;
    std::vector<MapObject> copies_;
    UniformSource uniform_;
};

} // namespace kalidora
