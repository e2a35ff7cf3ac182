/*
 * Picks the painter by the scene's family and encodes its surface as PNG. Chess goes to its own
 * painter on both paths, so the options have no effect on it. A track is painted first and the
 * overlay, when asked for, is drawn on top. The PNG path fills in missing art before painting,
 * while the surface path paints with the art it is given.
 */
#include "sceneart/boardpainter.h"

#include "assets/sceneartstore.h"
#include "generate/scenes/trackoverlay.h"
#include "sceneart/boardpicture.h"
#include "sceneart/chesspainter.h"
#include "sceneart/trackoverlaypainter.h"
#include "sceneart/trackpainter.h"
#include "world/worldmessage.h"

namespace kalidora {

namespace {

// Marks a translation key for extraction.
constexpr const char* ktr(const char* key) {
    return key;
}

constexpr const char* kNotBoard = ktr("La escena no es un tablero");
constexpr const char* kNoFallPainter = ktr("Los tableros de caída todavía no se pueden pintar");
constexpr const char* kNoPng = ktr("No se pudo codificar el PNG");

} // namespace

Surface renderBoardScene(const Scene& scene, const BoardPaintOptions& options) {
    if (scene.family() == "chess") return renderChessScene(scene);
    if (scene.family() == "fall") throw WorldError({kNoFallPainter, {}});
    if (scene.family() != "track") throw WorldError({kNotBoard, {}});
    Surface s = renderTrackScene(scene, options.art);
    if (options.overlay) {
        const AtomRect picture{0, 0, static_cast<double>(s.width()), static_cast<double>(s.height())};
        paintTrackOverlay(s, trackOverlay(*scene.board()->track, 1, picture));
    }
    return s;
}

QByteArray renderBoardScenePng(const Scene& scene, BoardPaintOptions options) {
    if (scene.family() == "chess") return renderChessScenePng(scene);
    // Art supplied by the caller wins; the scene's own is decoded just when that is null.
    if (const BoardScene* b = scene.boardScene(); options.art.isNull() && b && b->art) {
        try {
            options.art = decodeArtImage(*b->art);
        } catch (const std::exception&) {
            options.art = QImage();
        }
    }
    return boardPng(renderBoardScene(scene, options), kNoPng);
}

} // namespace kalidora
