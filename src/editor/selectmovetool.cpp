/*
 * Turns presses on handles, structures and objects into drags that edit the document live. A press
 * picks one of four drag helpers and records it in gesture_; moves feed that helper, and the
 * release asks it for an outcome to deliver. The host owns the selection, so object drags take a
 * copy, let the helper change it and hand it back.
 */
#include <QPainter>

#include "editor/objecttools.h"
#include "editor/tooloverlay.h"

namespace kalidora {

namespace {

constexpr double kPressTolerance = 9; // view pixels around walls and doors
constexpr double kHoverTolerance = 8;

DragModifiers modifiers(const ToolPointer& p) {
    return {p.shift, p.ctrl, p.alt};
}

} // namespace

// The pointer leads into doc->objects and holds only until that list changes. It is null unless
// exactly one object is selected and its id is still in the document.
const MapObject* SelectMoveTool::singleSelected() const {
    const MapDocument* doc = host_.document();
    const ToolSelection sel = host_.toolSelection();
    if (!doc || sel.ids.size() != 1) return nullptr;
    const int i = indexOfId(doc->objects, sel.ids.front());
    return i < 0 ? nullptr : &doc->objects[std::size_t(i)];
}

// Tries a handle first, then a structure, then an object, so a handle stays reachable where it
// lies over a wall or another object. False means nothing was hit and leaves the press to the
// caller.
bool SelectMoveTool::pointerDown(const ToolPointer& p) {
    MapDocument* doc = host_.document();
    if (!doc) return false;
    const ViewMapping view = host_.viewMapping();
    if (const MapObject* o = singleSelected()) {
        if (const auto handle = hitHandle(*o, view, p.view)) {
            const std::string id = o->id;
            // If the helper refuses the press, control falls through to the structure and object
            // tests.
            if (handle->kind == HandleHit::Rotate ? rotate_.press(*doc, id, p.map)
                                                  : scale_.press(*doc, id, p.map)) {
                gesture_ = handle->kind == HandleHit::Rotate ? Gesture::Rotate : Gesture::Scale;
                return true;
            }
        }
    }
    if (const auto s = structureAt(*doc, p.map, kPressTolerance, view.zoom)) {
        host_.selectStructure(*s);
        // The structure is already selected here, whether or not a drag can begin.
        if (structure_.begin(*doc, *s, p.map)) gesture_ = Gesture::Structure;
        host_.requestOverlay();
        return true;
    }
    const int hit = hitTestObject(*doc, p.map);
    if (hit < 0) return false;
    ToolSelection sel = host_.toolSelection();
    const bool started =
        move_.press(*doc, sel, doc->objects[std::size_t(hit)].id, p.view, p.map, modifiers(p));
    // Written back even without a drag, since the press alone may change the selection.
    host_.setToolSelection(sel);
    if (started) gesture_ = Gesture::Move;
    host_.requestOverlay();
    return true;
}

void SelectMoveTool::pointerMove(const ToolPointer& p) {
    MapDocument* doc = host_.document();
    if (!doc) return;
    switch (gesture_) {
    case Gesture::None:
        return;
    case Gesture::Rotate:
        rotate_.move(*doc, p.map, p.shift);
        break;
    case Gesture::Scale:
        scale_.move(*doc, p.map);
        break;
    case Gesture::Structure:
        structure_.move(*doc, p.map, p.alt);
        break;
    case Gesture::Move: {
        ToolSelection sel = host_.toolSelection();
        // Taken before move_.move runs, because that call may change the cloning state.
        const bool wasCloning = move_.cloning();
        DragSettings settings{host_.guidesOn(), host_.viewMapping()};
        move_.move(*doc, sel, p.view, p.map, modifiers(p), settings);
        // The copies of a clone drag appear once it starts moving.
        if (wasCloning && !(sel == host_.toolSelection())) host_.setToolSelection(sel);
        break;
    }
    }
    host_.requestOverlay();
}

void SelectMoveTool::pointerUp(const ToolPointer&) {
    MapDocument* doc = host_.document();
    const Gesture g = gesture_;
    // Cleared before the outcome is delivered, so busy() is already false for code that runs from
    // there, and also when the document is gone.
    gesture_ = Gesture::None;
    if (!doc) return;
    switch (g) {
    case Gesture::None:
        return;
    case Gesture::Rotate:
        deliver(rotate_.release(*doc));
        break;
    case Gesture::Scale:
        deliver(scale_.release(*doc));
        break;
    case Gesture::Structure:
        if (deliver(structure_.commit(*doc))) host_.structuresChanged();
        break;
    case Gesture::Move: {
        ToolSelection sel = host_.toolSelection();
        EditOutcome outcome = move_.release(*doc, sel);
        // The selection goes back before the outcome is delivered, so whoever receives it sees the
        // one the release left.
        host_.setToolSelection(sel);
        deliver(std::move(outcome));
        break;
    }
    }
    host_.requestOverlay();
}

const char* SelectMoveTool::mode() const {
    switch (gesture_) {
    case Gesture::Move:
    case Gesture::Structure:
        return "move";
    case Gesture::Rotate:
        return "rotate";
    case Gesture::Scale:
        return "scale";
    case Gesture::None:
        break;
    }
    return "none";
}

Qt::CursorShape SelectMoveTool::hoverCursor(const ToolPointer& p) const {
    const MapDocument* doc = host_.document();
    if (!doc) return Qt::ArrowCursor;
    const ViewMapping view = host_.viewMapping();
    // Same order as the press, so the cursor announces what a press would grab. Around structures
    // it reacts within 8 px, while a press still counts at 9.
    if (const MapObject* o = singleSelected())
        if (const auto handle = hitHandle(*o, view, p.view))
            return handle->kind == HandleHit::Rotate ? Qt::OpenHandCursor : Qt::SizeFDiagCursor;
    if (structureAt(*doc, p.map, kHoverTolerance, view.zoom) || hitTestObject(*doc, p.map) >= 0)
        return Qt::SizeAllCursor;
    return Qt::ArrowCursor;
}

void SelectMoveTool::drawOverlay(QPainter& p) {
    const ViewMapping view = host_.viewMapping();
    if (gesture_ == Gesture::Move) drawAlignGuides(p, view, move_.guides());
    if (const MapObject* o = singleSelected()) drawSingleSelection(p, view, *o);
}

} // namespace kalidora
