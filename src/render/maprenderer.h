#pragma once
// Draws a MapDocument with the GPU: blended terrain, scene art, floors, objects, walls and doors with
// their soft shadows, roofs and the grid. Works in whatever GL context is current when its methods
// are called (the editor's widget or an offscreen export context); GL stays behind this header.

#include <QImage>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "document/mapdocument.h"
#include "render/rendertypes.h"

namespace kalidora {

class SceneArtSource;

// Where sprite images come from: the decoded image for an asset key, or a null image while it is
// not decoded (tried again on the next frame). See catalogimagesource.h for the catalogue's.
using SpriteImageSource = std::function<QImage(const std::string& key)>;

// The pictures a map is drawn with besides the renderer's own textures. Both are asked on the
// thread that draws; what they answer is copied to the GPU.
struct RenderSources {
    SpriteImageSource images;      // object images by asset key; empty: objects are not drawn
    SceneArtSource* art = nullptr; // the document's scene art; null: it is not drawn
};

// One sprite quad of the last frame, as handed to the GPU (kept for inspection).
struct DrawnSprite {
    std::string key;
    double x = 0, y = 0, w = 0, h = 0;
    SpriteOptions options;
};

// On the stage (a QOpenGLWidget with stageSurfaceFormat()): initializeGL -> initialize(),
// resizeGL(w, h) -> resize(w, h, devicePixelRatioF()), paintGL -> draw(doc, camera, {w, h}) into the
// widget's bound framebuffer; before the widget goes, makeCurrent() and releaseGl(). Terrain edits
// call updateMasksRect with the changed cells; a new document calls setDoc. Objects and scene art
// are drawn only once their sources are set.
class MapRenderer {
public:
    // `sources`: what objects and scene art are drawn from (see setImageSource and setSceneArt).
    // `alpha`: the target keeps an alpha channel (transparent layer exports).
    explicit MapRenderer(RenderSources sources, bool alpha = false);
    ~MapRenderer();
    MapRenderer(const MapRenderer&) = delete;
    MapRenderer& operator=(const MapRenderer&) = delete;

    // Compiles the programs and makes the buffers in the current context. Throws KalidoraError
    // ("WebGL2 no disponible" without a suitable context, the GPU's log for a bad shader).
    void initialize();
    bool isInitialized() const;
    // Frees every GPU object; the context that initialize() saw must be current.
    void releaseGl();

    bool hasAlpha() const { return alpha_; }

    // The backing size of the target: max(1, round(w * dpr)) by max(1, round(h * dpr)).
    void resize(double w, double h, double dpr);
    int pixelWidth() const { return pixelW_; }
    int pixelHeight() const { return pixelH_; }

    // Remembers the document (not copied: it must outlive its use here) and the three terrain
    // material images, uploads the masks and the terrain textures, empties the sprite cache.
    void setDoc(const MapDocument* doc, const std::vector<QImage>& terrainImages);
    const MapDocument* document() const { return doc_; }
    const std::vector<QImage>& terrainData() const { return terrainData_; }

    // Structure material textures and other images drawn under fixed keys; survive setDoc.
    void registerCanvasTexture(const std::string& key, const QImage& image);
    const std::map<std::string, QImage>& runtimeCanvases() const { return runtimeCanvases_; }

    // Re-uploads one rectangle of the three masks, in mask cells, clamped to the mask.
    void updateMasksRect(double x, double y, double w, double h);

    // One frame into the framebuffer bound now, over the whole backing size.
    void draw(const MapDocument& doc, const Camera& camera, const ViewSize& view,
              const DrawOptions& options = {});

    // The whole document drawn offscreen at `scale` for one layer mode ("flat", "terrain",
    // "structures", "objects", "grid"), with this renderer's registered images. Throws KalidoraError.
    QImage exportCanvas(const MapDocument& doc, const std::vector<QImage>& terrainImages, double scale,
                        const std::string& layer, bool withGrid) const;

    void setImageSource(SpriteImageSource source);
    const SpriteImageSource& imageSource() const { return imageSource_; }
    // Not owned; it must outlive its use here.
    void setSceneArt(SceneArtSource* art) { art_ = art; }
    SceneArtSource* sceneArt() const { return art_; }

    // The sprite quads of the last frame in drawing order, when recording is on (tests, tools).
    void setRecordSprites(bool on) { record_ = on; }
    const std::vector<DrawnSprite>& drawnSprites() const { return drawn_; }

    // Sprites that touch nothing drawn between them and an earlier sprite of the same texture page
    // are drawn with it, in one call (on by default; the picture is the same either way).
    void setBatchAcrossGaps(bool on) { reorder_ = on; }

    // Internal sprite drawing, public for the lighting and overlay layers that may want it.
    void spriteBegin(const Camera& camera, const ViewSize& view);
    void spriteDraw(const std::string& key, double x, double y, double w, double h,
                    const SpriteOptions& o = {});
    void spriteEnd();

private:
    struct Gl;
    std::unique_ptr<Gl> gl_;
    bool alpha_ = false;
    int pixelW_ = 1;
    int pixelH_ = 1;
    const MapDocument* doc_ = nullptr;
    std::vector<QImage> terrainData_;
    std::map<std::string, QImage> runtimeCanvases_;
    SpriteImageSource imageSource_;
    SceneArtSource* art_ = nullptr;
    bool record_ = false;
    bool reorder_ = true;
    std::vector<DrawnSprite> drawn_;
};

// Where the time of an export went, in milliseconds (measuring waits for the GPU after each tile).
struct ExportTimings {
    double setup = 0;    // context, programs, textures
    double draw = 0;     // drawing the tiles
    double readBack = 0; // resolving and reading the pixels, flipping the rows
    double finish = 0;   // straight colour or opaque alpha
};

// The same export without a stage renderer: a short-lived offscreen renderer with `textures`
// registered. Restores the GL context that was current before. Throws KalidoraError.
QImage renderDocumentImage(const MapDocument& doc, const std::vector<QImage>& terrainImages,
                           const std::map<std::string, QImage>& textures, double scale,
                           const std::string& layer, bool withGrid, const RenderSources& sources,
                           ExportTimings* timings = nullptr);

// The "flat" picture at scale 1 without grid, drawn by the one renderer shared by world exports
// (made on first use with the generated structure textures). Throws KalidoraError.
QImage renderSceneImage(const MapDocument& doc, const RenderSources& sources);

// The largest tile side of offscreen exports (default 2048, always within the GPU's limits);
// 0 restores the default.
void setExportTileLimit(int pixels);

// Premultiplied colour back to straight colour: every pixel with 0 < alpha < 255 gets each colour
// channel min(255, round(channel * 255 / alpha)). Expects Format_RGBA8888 bytes.
void straightenAlpha(QImage& image);

// "#rrggbb" (the "#" optional, spaces around ignored, any case) as 0..1 channels; nothing otherwise.
std::optional<std::array<float, 3>> parseTintColor(const std::string& text);

} // namespace kalidora
