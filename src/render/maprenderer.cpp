/*
 * Draws a map document with OpenGL: a terrain quad blended by masks, then sprites for art, floors,
 * objects, walls and roofs, then the grid. initialize must run with the context current before
 * anything is drawn; setDoc uploads masks and terrain, and resize sets the viewport that draw
 * uses. Within draw, sprites are collected into runs that share a texture page and sent to the GPU
 * together at the end. GL objects live in one replaceable struct, while the document pointer,
 * terrain images and registered images are held outside it, so initialize can fill a new context
 * from them.
 */
#include "render/maprenderer.h"

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <unordered_map>

#include "assets/sceneartstore.h"
#include "base/error.h"
#include "base/numeric.h"
#include "render/shadersources.h"
#include "render/spritepages.h"

namespace kalidora {

namespace {

// Has to agree with the attribute setup in spriteEnd: 20 floats are 80 bytes per instance.
constexpr int kSpriteFloats = 20; // five vec4 per instance

// Copied to the GPU as raw bytes, so it must hold nothing but these floats.
struct SpriteInstance {
    float v[kSpriteFloats];
};

// The view is split into 64 x 36 cells; a run remembers which cells its sprites touch (one word of
// 64 column bits per cell row), so a later sprite may join an earlier run of its page when it
// touches nothing drawn in between: pixels then see the same sprites in the same order.
constexpr int kCellColumns = 64;
// In a view of 1280 x 720 one cell covers 20 x 20 pixels.
constexpr int kCellRows = 36;
// Bounds the search for a run to join, so the cost per sprite stays small however many runs a
// frame has.
constexpr int kRunLookBack = 48;

// Becomes one instanced draw call. Its cells are the union of those its sprites touch.
struct SpriteRun {
    const SpritePages* pages = nullptr; // the page drawn from: its texture is looked up at the end
    int page = -1;
    std::vector<SpriteInstance> items;
    std::array<std::uint64_t, kCellRows> cells{};
};

// The cells under one sprite's box: rows row0 to row1 inclusive, with the same column bits in
// each. As constructed, row1 lies before row0, so an empty span meets and marks nothing.
struct CellSpan {
    int row0 = 0, row1 = -1;
    std::uint64_t bits = 0;
    // Works on boxes, so it can report a meeting where the sprites themselves do not touch. That
    // costs at most an extra run, never a wrong order.
    bool meets(const SpriteRun& r) const {
        for (int y = row0; y <= row1; ++y)
            if (r.cells[y] & bits) return true;
        return false;
    }
    void mark(SpriteRun& r) const {
        for (int y = row0; y <= row1; ++y)
            r.cells[y] |= bits;
    }
};

// GL ignores a uniform set at location -1, so a name absent from the program does no harm.
struct TerrainUniforms {
    GLint camera = -1, zoom = -1, view = -1, docSize = -1, scale = -1, time = -1, shadows = -1;
};
struct GridUniforms {
    GLint camera = -1, zoom = -1, view = -1, origin = -1, tile = -1, docSize = -1, alpha = -1, iso = -1;
};
struct SpriteUniforms {
    GLint camera = -1, zoom = -1, view = -1, tex = -1;
};

// Text that is no six-digit colour gives black.
std::array<float, 3> hexColour(const char* text) {
    auto c = parseTintColor(text);
    return c ? *c : std::array<float, 3>{0, 0, 0};
}

} // namespace

// Holds what belongs to a single context, so that replacing the struct replaces it together. The
// plain ids are not deleted with it: releaseGl has to do that first, with the context current.
struct MapRenderer::Gl {
    QOpenGLExtraFunctions* f = nullptr;
    QOpenGLContext* context = nullptr;
    bool es = false;
    GLint maxTexture = 2048;
    GLuint terrainProgram = 0, gridProgram = 0, spriteProgram = 0;
    TerrainUniforms tu;
    GridUniforms gu;
    SpriteUniforms su;
    GLuint vao = 0;
    GLuint docQuad = 0, unitQuad = 0, instanceBuffer = 0;
    // Bytes allocated for the instance buffer, not instances in use; it never shrinks.
    std::size_t instanceCapacity = 0;
    // Indexed by maskIndex, like the terrain textures. In draw these take units 0 to 2 and the
    // terrain takes 3 to 5.
    std::array<GLuint, 3> maskTex{0, 0, 0};
    int maskW = 0, maskH = 0;
    std::array<GLuint, 3> terrainTex{0, 0, 0};
    // Asset images and scene art (emptied by setDoc), and the registered images (kept).
    SpritePages spritePages{false};
    SpritePages runtimePages{true};
    // These slots refer to places in the sprite pages, so the two must be cleared together.
    std::unordered_map<std::string, SpriteSlot> spriteTex;
    // Art keys whose decoding failed; they are not asked for again until setDoc empties the set.
    std::set<std::string> failedArt;
    std::unordered_map<std::string, SpriteSlot> runtimeTex;
    // The frame being collected.
    std::vector<SpriteInstance> instances;
    std::vector<SpriteRun> runs;
    std::vector<std::pair<int, int>> spans;
    Camera camera;
    ViewSize view;

    // On failure the shader is deleted and the driver's log is thrown, without its trailing line
    // breaks and zero bytes; an empty log becomes "shader".
    GLuint compile(GLenum type, const char* body) {
        GLuint s = f->glCreateShader(type);
        std::string src = versionedShader(body, es);
        const char* p = src.c_str();
        f->glShaderSource(s, 1, &p, nullptr);
        f->glCompileShader(s);
        GLint ok = 0;
        f->glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
        if (!ok) {
            GLint len = 0;
            f->glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
            std::string log(std::max(0, len), '\0');
            if (len > 0) f->glGetShaderInfoLog(s, len, nullptr, log.data());
            f->glDeleteShader(s);
            while (!log.empty() && (log.back() == '\0' || log.back() == '\n'))
                log.pop_back();
            throw KalidoraError(log.empty() ? "shader" : log);
        }
        return s;
    }

    // If the fragment shader fails, the vertex shader is freed before the error goes on. After
    // linking both are deleted at once: GL keeps attached shaders until the program goes.
    GLuint link(const ShaderPair& pair) {
        GLuint vs = compile(GL_VERTEX_SHADER, pair.vertex);
        GLuint fs = 0;
        try {
            fs = compile(GL_FRAGMENT_SHADER, pair.fragment);
        } catch (...) {
            f->glDeleteShader(vs);
            throw;
        }
        GLuint p = f->glCreateProgram();
        f->glAttachShader(p, vs);
        f->glAttachShader(p, fs);
        f->glLinkProgram(p);
        f->glDeleteShader(vs);
        f->glDeleteShader(fs);
        GLint ok = 0;
        f->glGetProgramiv(p, GL_LINK_STATUS, &ok);
        if (!ok) {
            GLint len = 0;
            f->glGetProgramiv(p, GL_INFO_LOG_LENGTH, &len);
            std::string log(std::max(0, len), '\0');
            if (len > 0) f->glGetProgramInfoLog(p, len, nullptr, log.data());
            f->glDeleteProgram(p);
            while (!log.empty() && (log.back() == '\0' || log.back() == '\n'))
                log.pop_back();
            throw KalidoraError(log.empty() ? "program" : log);
        }
        return p;
    }

    // RGBA texture from an image: straight colour, rows top first, trilinear mipmapped.
    GLuint makeTexture(const QImage& source, bool repeat) {
        if (source.isNull()) return 0;
        QImage img = source;
        // An oversized image shrinks with its proportions kept: 8192 x 4096 under a limit of 4096
        // becomes 4096 x 2048.
        if (img.width() > maxTexture || img.height() > maxTexture)
            img = img.scaled(std::min(img.width(), int(maxTexture)), std::min(img.height(), int(maxTexture)),
                             Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // Straight alpha is needed here because the blending in draw multiplies colour by source
        // alpha itself.
        img = img.convertToFormat(QImage::Format_RGBA8888);
        if (img.isNull()) return 0;
        GLuint t = 0;
        f->glGenTextures(1, &t);
        f->glBindTexture(GL_TEXTURE_2D, t);
        f->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        // Tells GL the real row length in pixels, since image rows may carry padding. It is reset
        // right after the upload, or later uploads would step through their data wrongly.
        f->glPixelStorei(GL_UNPACK_ROW_LENGTH, int(img.bytesPerLine() / 4));
        f->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, img.width(), img.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                        img.constBits());
        f->glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        GLenum wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // The minifying filter reads mipmaps; without a full chain the texture would be incomplete
        // and sample as black.
        f->glGenerateMipmap(GL_TEXTURE_2D);
        return t;
    }

    // Zeroing the id makes a second call do nothing.
    void deleteTexture(GLuint& t) {
        if (t) f->glDeleteTextures(1, &t);
        t = 0;
    }

    void uploadMasks(const MapDocument& doc) {
        for (auto& t : maskTex)
            deleteTexture(t);
        // A mask size beyond the GPU limit is clamped here; the data then no longer fits, and
        // zeros are uploaded instead.
        maskW = std::clamp(doc.maskW, 1, int(maxTexture));
        maskH = std::clamp(doc.maskH, 1, int(maxTexture));
        std::vector<std::uint8_t> zeros;
        // Masks have one byte per pixel. With the default alignment of 4, a width such as 101
        // would make GL expect padding after each row and skew the picture.
        f->glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        for (MaskChannel c : kMaskChannels) {
            const std::size_t i = maskIndex(c);
            const auto& m = doc.mask(c);
            bool fits = doc.maskW == maskW && doc.maskH == maskH &&
                        m.size() == std::size_t(maskW) * std::size_t(maskH);
            const void* data = m.data();
            if (!fits) {
                // A mask of the wrong size reads as empty rather than past its end.
                zeros.assign(std::size_t(maskW) * std::size_t(maskH), 0);
                data = zeros.data();
            }
            f->glGenTextures(1, &maskTex[i]);
            f->glBindTexture(GL_TEXTURE_2D, maskTex[i]);
            f->glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, maskW, maskH, 0, GL_RED, GL_UNSIGNED_BYTE, data);
            f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        }
        f->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    }

    // Images are matched by maskIndex, so their order counts. A short list or a null image falls
    // back to a single pixel of the material's colour.
    void uploadTerrain(const std::vector<QImage>& images) {
        for (MaskChannel channel : kMaskChannels) {
            const std::size_t i = maskIndex(channel);
            deleteTexture(terrainTex[i]);
            if (i < images.size() && !images[i].isNull()) {
                terrainTex[i] = makeTexture(images[i], true);
            } else {
                // Without its image a material shows its plain colour instead of black.
                QImage plain(1, 1, QImage::Format_RGBA8888);
                auto c = hexColour(groundMaterial(channel).color);
                plain.setPixelColor(0, 0, QColor::fromRgbF(c[0], c[1], c[2]));
                terrainTex[i] = makeTexture(plain, true);
            }
        }
    }

    // Corners in map pixels, in the order a triangle strip needs: top left, top right, bottom
    // left, bottom right.
    void fillDocQuad(double w, double h) {
        float v[8] = {0, 0, float(w), 0, 0, float(h), float(w), float(h)};
        f->glBindBuffer(GL_ARRAY_BUFFER, docQuad);
        f->glBufferData(GL_ARRAY_BUFFER, sizeof v, v, GL_STATIC_DRAW);
    }

    // Uniforms go to the program in use, so the matching program has to be bound first.
    void setCamera(GLint cam, GLint zoom, GLint viewLoc, const Camera& c, const ViewSize& v) {
        f->glUniform2f(cam, float(c.x), float(c.y));
        f->glUniform1f(zoom, float(c.zoom));
        f->glUniform2f(viewLoc, float(v.w), float(v.h));
    }

    // Feeds only attribute 0 and expects the vertex array to be bound. It relies on spriteEnd
    // having switched the instance attributes off again.
    void drawQuad(GLuint buffer) {
        f->glBindBuffer(GL_ARRAY_BUFFER, buffer);
        f->glEnableVertexAttribArray(0);
        f->glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
        f->glVertexAttribDivisor(0, 0);
        f->glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
};

MapRenderer::MapRenderer(RenderSources sources, bool alpha)
    : alpha_(alpha), imageSource_(std::move(sources.images)), art_(sources.art) {}

MapRenderer::~MapRenderer() {
    // GPU objects die with their context; free them now only when that context is current.
    if (gl_ && gl_->context && QOpenGLContext::currentContext() == gl_->context) releaseGl();
}

bool MapRenderer::isInitialized() const {
    return gl_ && gl_->f;
}

// Needs a current context of OpenGL 3.3 or ES 3.0 at least, and throws otherwise. It may be called
// again: the old GL objects are released first, and the registered images and the document are
// uploaded anew.
void MapRenderer::initialize() {
    QOpenGLContext* ctx = QOpenGLContext::currentContext();
    if (!ctx || !ctx->isValid()) throw KalidoraError(kNoGpuMessage);
    auto fmt = ctx->format();
    bool es = ctx->isOpenGLES();
    auto version = std::make_pair(fmt.majorVersion(), fmt.minorVersion());
    // Pairs compare the major number first, so 3.2 is refused and 4.0 accepted on desktop GL.
    if (es ? version < std::make_pair(3, 0) : version < std::make_pair(3, 3))
        throw KalidoraError(kNoGpuMessage);
    if (gl_) releaseGl();
    // Built in a local and moved into place after the programs link, so a shader error leaves the
    // renderer uninitialized rather than half set up.
    auto g = std::make_unique<Gl>();
    g->context = ctx;
    g->f = ctx->extraFunctions();
    g->es = es;
    g->f->glGetIntegerv(GL_MAX_TEXTURE_SIZE, &g->maxTexture);
    g->maxTexture = std::max<GLint>(g->maxTexture, 64);
    g->spritePages.initialize(g->f, g->maxTexture);
    g->runtimePages.initialize(g->f, g->maxTexture);
    auto* f = g->f;
    g->terrainProgram = g->link(terrainShaderBodies());
    g->gridProgram = g->link(gridShaderBodies());
    g->spriteProgram = g->link(spriteShaderBodies());

    auto& tu = g->tu;
    GLuint tp = g->terrainProgram;
    tu.camera = f->glGetUniformLocation(tp, "uCamera");
    tu.zoom = f->glGetUniformLocation(tp, "uZoom");
    tu.view = f->glGetUniformLocation(tp, "uView");
    tu.docSize = f->glGetUniformLocation(tp, "uDocSize");
    tu.scale = f->glGetUniformLocation(tp, "uScale");
    tu.time = f->glGetUniformLocation(tp, "uTime");
    tu.shadows = f->glGetUniformLocation(tp, "uShadows");
    // Sampler units are stored in the program, so setting them once is enough, but the program
    // must be in use. Masks get units 0 to 2 and terrain images 3 to 5, as draw binds them.
    f->glUseProgram(tp);
    const char* samplers[6] = {"uMask0", "uMask1", "uMask2", "uTex0", "uTex1", "uTex2"};
    for (int i = 0; i < 6; ++i)
        f->glUniform1i(f->glGetUniformLocation(tp, samplers[i]), i);

    auto& gu = g->gu;
    GLuint gp = g->gridProgram;
    gu.camera = f->glGetUniformLocation(gp, "uCamera");
    gu.zoom = f->glGetUniformLocation(gp, "uZoom");
    gu.view = f->glGetUniformLocation(gp, "uView");
    gu.origin = f->glGetUniformLocation(gp, "uOrigin");
    gu.tile = f->glGetUniformLocation(gp, "uTile");
    gu.docSize = f->glGetUniformLocation(gp, "uDocSize");
    gu.alpha = f->glGetUniformLocation(gp, "uAlpha");
    gu.iso = f->glGetUniformLocation(gp, "uIso");

    auto& su = g->su;
    GLuint sp = g->spriteProgram;
    su.camera = f->glGetUniformLocation(sp, "uCamera");
    su.zoom = f->glGetUniformLocation(sp, "uZoom");
    su.view = f->glGetUniformLocation(sp, "uView");
    su.tex = f->glGetUniformLocation(sp, "uTex");
    f->glUseProgram(sp);
    f->glUniform1i(su.tex, 0);
    f->glUseProgram(0);

    f->glGenVertexArrays(1, &g->vao);
    f->glGenBuffers(1, &g->docQuad);
    f->glGenBuffers(1, &g->unitQuad);
    f->glGenBuffers(1, &g->instanceBuffer);
    // A unit square as a triangle strip; the sprites of a run share it and differ only in their
    // instance data.
    float unit[8] = {0, 0, 1, 0, 0, 1, 1, 1};
    f->glBindBuffer(GL_ARRAY_BUFFER, g->unitQuad);
    f->glBufferData(GL_ARRAY_BUFFER, sizeof unit, unit, GL_STATIC_DRAW);
    f->glBindBuffer(GL_ARRAY_BUFFER, 0);
    gl_ = std::move(g);
    // From here on the renderer counts as initialized, which setDoc below requires before it
    // uploads anything.
    for (auto& [key, image] : runtimeCanvases_)
        gl_->runtimeTex[key] = gl_->runtimePages.add(image);
    if (doc_) setDoc(doc_, terrainData_);
}

// Call with the renderer's context current. The document, terrain images and registered images
// stay, so a later initialize can restore the picture.
void MapRenderer::releaseGl() {
    if (!gl_) return;
    auto* g = gl_.get();
    auto* f = g->f;
    if (f) {
        for (auto& t : g->maskTex)
            g->deleteTexture(t);
        for (auto& t : g->terrainTex)
            g->deleteTexture(t);
        g->spritePages.clear();
        g->runtimePages.clear();
        GLuint buffers[3] = {g->docQuad, g->unitQuad, g->instanceBuffer};
        f->glDeleteBuffers(3, buffers);
        if (g->vao) f->glDeleteVertexArrays(1, &g->vao);
        f->glDeleteProgram(g->terrainProgram);
        f->glDeleteProgram(g->gridProgram);
        f->glDeleteProgram(g->spriteProgram);
    }
    gl_.reset();
}

// Records the size in device pixels and touches no GL state; draw applies it as the viewport. A
// width of 801 at a ratio of 1.25 is 1001.25 and becomes 1001.
void MapRenderer::resize(double w, double h, double dpr) {
    auto side = [](double v) {
        double r = roundHalfUp(v);
        if (!std::isfinite(r) || r < 1) return 1;
        return int(std::min(r, 1e9));
    };
    int pw = side(w * dpr), ph = side(h * dpr);
    if (pw != pixelW_) pixelW_ = pw;
    if (ph != pixelH_) pixelH_ = ph;
}

// Keeps the pointer, not a copy, so the document must live until another one or null is set.
// Before initialize this just remembers its arguments, and initialize calls it again to upload
// them.
void MapRenderer::setDoc(const MapDocument* doc, const std::vector<QImage>& terrainImages) {
    doc_ = doc;
    terrainData_ = terrainImages;
    if (!isInitialized()) return;
    auto* g = gl_.get();
    // Pages and slots go together, since an old slot would point into an emptied page. Failed art
    // gets a new chance here.
    g->spritePages.clear();
    g->spriteTex.clear();
    g->failedArt.clear();
    if (!doc) return;
    g->f->glBindVertexArray(g->vao);
    g->uploadMasks(*doc);
    g->uploadTerrain(terrainImages);
    g->fillDocQuad(doc->width, doc->height);
    g->f->glBindVertexArray(0);
}

// The image is kept as well as uploaded, so it survives releaseGl. A key registered here wins over
// the image source and over cached sprites in spriteDraw.
void MapRenderer::registerCanvasTexture(const std::string& key, const QImage& image) {
    runtimeCanvases_[key] = image;
    if (!isInitialized()) return;
    auto& slot = gl_->runtimeTex[key];
    slot = gl_->runtimePages.replace(slot, image);
}

// Uploads just the edited part of the masks, with the rectangle in mask pixels. It is widened to
// whole pixels: x = 10.4 with w = 3 covers columns 10 to 13. The document's masks must already
// hold the new values.
void MapRenderer::updateMasksRect(double x, double y, double w, double h) {
    // The negated tests also turn away a NaN width or height.
    if (!doc_ || !isInitialized() || !(w > 0) || !(h > 0)) return;
    auto* g = gl_.get();
    const auto& doc = *doc_;
    // The textures have the size of the last upload; a document whose masks were resized since
    // needs setDoc.
    if (doc.maskW != g->maskW || doc.maskH != g->maskH) return;
    double fx0 = std::max(0.0, std::floor(x)), fy0 = std::max(0.0, std::floor(y));
    double fx1 = std::min<double>(g->maskW, std::ceil(x + w)),
           fy1 = std::min<double>(g->maskH, std::ceil(y + h));
    if (!(fx1 > fx0) || !(fy1 > fy0)) return;
    int x0 = int(fx0), y0 = int(fy0), x1 = int(fx1), y1 = int(fy1);
    int rw = x1 - x0, rh = y1 - y0;
    // The rows are packed without gaps, as GL is told to expect below.
    std::vector<std::uint8_t> packed(std::size_t(rw) * std::size_t(rh));
    g->f->glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (MaskChannel c : kMaskChannels) {
        const auto& m = doc.mask(c);
        if (m.size() != std::size_t(g->maskW) * std::size_t(g->maskH)) continue;
        for (int r = 0; r < rh; ++r)
            std::copy_n(m.data() + std::size_t(y0 + r) * g->maskW + x0, rw,
                        packed.data() + std::size_t(r) * rw);
        g->f->glBindTexture(GL_TEXTURE_2D, g->maskTex[maskIndex(c)]);
        g->f->glTexSubImage2D(GL_TEXTURE_2D, 0, x0, y0, rw, rh, GL_RED, GL_UNSIGNED_BYTE, packed.data());
    }
    g->f->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

// Sprites already cached keep their old images; the new source is asked only for keys not yet
// cached, until setDoc empties the cache.
void MapRenderer::setImageSource(SpriteImageSource source) {
    imageSource_ = std::move(source);
}

// Opens a batch and drops whatever an unfinished one left. Culling in spriteDraw and the uniforms
// in spriteEnd both use the camera stored here, so they agree.
void MapRenderer::spriteBegin(const Camera& camera, const ViewSize& view) {
    if (!isInitialized()) return;
    gl_->camera = camera;
    gl_->view = view;
    gl_->instances.clear();
    gl_->runs.clear();
}

// Queues one sprite and draws nothing yet. The key is looked up among registered images, then
// cached ones, then fetched. (x, y) is where the anchor point lands, and rotation and flip turn
// about it.
void MapRenderer::spriteDraw(const std::string& key, double x, double y, double w, double h,
                             const SpriteOptions& o) {
    if (!isInitialized()) return;
    auto* g = gl_.get();
    SpriteSlot slot;
    if (auto it = g->runtimeTex.find(key); it != g->runtimeTex.end()) {
        slot = it->second;
    } else if (auto it = g->spriteTex.find(key); it != g->spriteTex.end()) {
        slot = it->second;
    } else if (key.rfind("art:", 0) == 0) {
        // Scene art comes decoded from its source; until then it is asked for and skipped.
        if (!art_ || g->failedArt.count(key) || !doc_ || !doc_->art || "art:" + doc_->art->key != key) return;
        QImage img = art_->decodedArt(*doc_->art);
        if (img.isNull()) {
            // Art that is merely not ready is not remembered, so the next frame asks again; a
            // failure is, so it does not.
            if (art_->artFailed(*doc_->art)) g->failedArt.insert(key);
            return;
        }
        slot = g->spriteTex[key] = g->spritePages.add(img);
    } else if (imageSource_) {
        QImage img = imageSource_(key);
        // A missing image is not cached either, which is how one that is still being prepared
        // appears on a later frame.
        if (img.isNull()) return;
        slot = g->spriteTex[key] = g->spritePages.add(img);
    }
    if (!slot.valid()) return;

    // Off-view quads are culled: the result is the same and large maps stay cheap.
    const auto& c = g->camera;
    double ax = o.anchor[0], ay = o.anchor[1];
    // Distance from the anchor to the farthest corner, which bounds the sprite at any rotation. A
    // 100 x 60 sprite anchored at its centre reaches hypot(50, 30), about 58.3.
    double reach = std::hypot(std::max(std::abs(ax), std::abs(1 - ax)) * std::abs(w),
                              std::max(std::abs(ay), std::abs(1 - ay)) * std::abs(h));
    double halfW = g->view.w / (2 * c.zoom), halfH = g->view.h / (2 * c.zoom);
    bool visible = std::isfinite(reach) && std::isfinite(x) && std::isfinite(y) &&
                   std::abs(x - c.x) <= halfW + reach && std::abs(y - c.y) <= halfH + reach;
    // Recorded before culling, so the list also holds sprites outside the view.
    if (record_) drawn_.push_back({key, x, y, w, h, o});
    if (!visible) return;

    // The order is fixed by the five attributes: position and size; anchor, rotation and flip;
    // repeat, opacity and tint amount; tint; tint colour and page layer.
    SpriteInstance in{{float(x),
                       float(y),
                       float(w),
                       float(h),
                       float(ax),
                       float(ay),
                       float(o.rot),
                       o.flip ? 1.f : 0.f,
                       float(o.repeat[0]) * slot.fillX,
                       float(o.repeat[1]) * slot.fillY,
                       float(o.opacity),
                       float(o.tintAmt),
                       o.tint[0],
                       o.tint[1],
                       o.tint[2],
                       o.tint[3],
                       o.tintColor[0],
                       o.tintColor[1],
                       o.tintColor[2],
                       float(slot.layer)}};
    // Checked after narrowing to float, since a large double can become infinite there.
    for (float v : in.v)
        if (!std::isfinite(v)) return;

    // The quad's box on the view, in cells, with a margin for antialiased edges.
    const double ca = std::cos(o.rot), sa = std::sin(o.rot);
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    // Takes the four corners through flip, rotation, pan and zoom, in that order, and keeps their
    // bounding box in view pixels.
    for (auto [cx, cy] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {0.0, 1.0}, {1.0, 1.0}}) {
        double px = (cx - ax) * w, py = (cy - ay) * h;
        if (o.flip) px = -px;
        double sx = (x + px * ca - py * sa - c.x) * c.zoom + g->view.w / 2;
        double sy = (y + px * sa + py * ca - c.y) * c.zoom + g->view.h / 2;
        x0 = std::min(x0, sx), x1 = std::max(x1, sx), y0 = std::min(y0, sy), y1 = std::max(y1, sy);
    }
    // Positions outside the view fall into the edge cells. In a view 1280 wide, 700 gives 700 /
    // 1280 × 64 = 35.
    auto cell = [](double v, double size, int cells) {
        return int(std::clamp(std::floor(v / std::max(size, 1.0) * cells), 0.0, double(cells - 1)));
    };
    CellSpan span;
    const int col0 = cell(x0 - 2, g->view.w, kCellColumns), col1 = cell(x1 + 2, g->view.w, kCellColumns);
    span.row0 = cell(y0 - 2, g->view.h, kCellRows);
    span.row1 = cell(y1 + 2, g->view.h, kCellRows);
    // Columns 3 to 5 give three ones shifted up by 3, binary 111000. The full width is handled
    // apart because shifting a 64-bit value by 64 is undefined.
    span.bits = (col1 - col0 == 63 ? ~0ull : ((1ull << (col1 - col0 + 1)) - 1)) << col0;

    int target = -1;
    if (reorder_) {
        // Goes back from the newest run and joins the first one with the same page. It stops at a
        // run of another page that touches the sprite's cells, because joining anything earlier
        // would put the sprite beneath it.
        for (int i = int(g->runs.size()) - 1, seen = 0; i >= 0 && seen < kRunLookBack; --i, ++seen) {
            if (g->runs[i].pages == slot.pages && g->runs[i].page == slot.page) {
                target = i;
                break;
            }
            if (span.meets(g->runs[i])) break;
        }
    } else if (!g->runs.empty() && g->runs.back().pages == slot.pages && g->runs.back().page == slot.page) {
        target = int(g->runs.size()) - 1;
    }
    if (target < 0) {
        // A new run goes to the end, so it is drawn above those before it.
        g->runs.push_back({});
        g->runs.back().pages = slot.pages;
        g->runs.back().page = slot.page;
        target = int(g->runs.size()) - 1;
    }
    g->runs[target].items.push_back(in);
    // Later sprites test against these bits, so they must include the new sprite.
    span.mark(g->runs[target]);
}

// Joins the runs into one instance array, uploads it once and issues one instanced draw per run,
// in run order, which keeps the layering chosen in spriteDraw.
void MapRenderer::spriteEnd() {
    if (!isInitialized()) return;
    auto* g = gl_.get();
    auto* f = g->f;
    if (g->runs.empty()) return;
    g->instances.clear();
    auto& spans = g->spans; // first instance and count of each run
    spans.clear();
    for (const auto& run : g->runs) {
        spans.emplace_back(int(g->instances.size()), int(run.items.size()));
        g->instances.insert(g->instances.end(), run.items.begin(), run.items.end());
    }
    g->spritePages.finishUploads();
    g->runtimePages.finishUploads();
    f->glUseProgram(g->spriteProgram);
    g->setCamera(g->su.camera, g->su.zoom, g->su.view, g->camera, g->view);
    f->glBindBuffer(GL_ARRAY_BUFFER, g->unitQuad);
    f->glEnableVertexAttribArray(0);
    f->glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    f->glVertexAttribDivisor(0, 0);
    f->glBindBuffer(GL_ARRAY_BUFFER, g->instanceBuffer);
    std::size_t bytes = g->instances.size() * sizeof(SpriteInstance);
    // Grows at least twofold to avoid frequent reallocation: from 80000 bytes, a need for 88000
    // allocates 160000.
    if (bytes > g->instanceCapacity) {
        g->instanceCapacity = std::max(bytes, g->instanceCapacity * 2);
        f->glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(g->instanceCapacity), nullptr, GL_STREAM_DRAW);
    }
    f->glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), g->instances.data());
    for (int a = 1; a <= 5; ++a) {
        // A divisor of 1 advances these attributes once per sprite instead of once per corner.
        f->glEnableVertexAttribArray(a);
        f->glVertexAttribDivisor(a, 1);
    }
    f->glActiveTexture(GL_TEXTURE0);
    const GLsizei stride = sizeof(SpriteInstance);
    for (std::size_t r = 0; r < g->runs.size(); ++r) {
        // The instanced draw used here has no start index, so the attribute pointers are moved to
        // each run's first instance. For a run starting at instance 10 that is byte 800, and
        // attribute 3 begins at 832.
        auto base = std::uintptr_t(spans[r].first) * sizeof(SpriteInstance);
        for (int a = 1; a <= 5; ++a)
            f->glVertexAttribPointer(a, 4, GL_FLOAT, GL_FALSE, stride,
                                     reinterpret_cast<const void*>(base + std::uintptr_t(a - 1) * 16));
        f->glBindTexture(GL_TEXTURE_2D_ARRAY, g->runs[r].pages->texture(g->runs[r].page));
        f->glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, spans[r].second);
    }
    // The terrain and grid quads share this vertex array and must not find instance attributes
    // still enabled.
    for (int a = 1; a <= 5; ++a) {
        f->glVertexAttribDivisor(a, 0);
        f->glDisableVertexAttribArray(a);
    }
    g->instances.clear();
    g->runs.clear();
}

// Draws a whole frame into the bound framebuffer, later parts covering earlier ones. Floors,
// objects, walls and roofs are read anew each time, so editing them needs no upload.
void MapRenderer::draw(const MapDocument& doc, const Camera& camera, const ViewSize& view,
                       const DrawOptions& opt) {
    if (!isInitialized()) return;
    // Compares addresses only: changed masks in the same document go unnoticed until
    // updateMasksRect or setDoc is called.
    if (&doc != doc_) setDoc(&doc, terrainData_);
    auto* g = gl_.get();
    auto* f = g->f;
    drawn_.clear();
    f->glBindVertexArray(g->vao);
    f->glViewport(0, 0, pixelW_, pixelH_);
    // Set on each frame, since other drawing on the same context could have left these tests on.
    f->glDisable(GL_DEPTH_TEST);
    f->glDisable(GL_SCISSOR_TEST);
    f->glDisable(GL_CULL_FACE);
    f->glClearColor(opt.clear[0], opt.clear[1], opt.clear[2], opt.clear[3]);
    f->glClear(GL_COLOR_BUFFER_BIT);
    f->glEnable(GL_BLEND);
    // Colour blends by source alpha; alpha accumulates as coverage so that transparent layers read
    // back as premultiplied colour that can be straightened.
    f->glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const bool shadows = doc.shadows;
    if (opt.terrain) {
        f->glUseProgram(g->terrainProgram);
        g->setCamera(g->tu.camera, g->tu.zoom, g->tu.view, camera, view);
        f->glUniform2f(g->tu.docSize, float(std::max(1, doc.width)), float(std::max(1, doc.height)));
        // A zero, negative or non-finite scale falls back to 300.
        auto scale = [](double s) { return float(std::isfinite(s) && s > 0 ? s : 300); };
        f->glUniform3f(g->tu.scale, scale(doc.materialScale[0]), scale(doc.materialScale[1]),
                       scale(doc.materialScale[2]));
        f->glUniform1f(g->tu.time, float(opt.time));
        f->glUniform1f(g->tu.shadows, shadows ? 1.f : 0.f);
        for (int i = 0; i < 3; ++i) {
            f->glActiveTexture(GL_TEXTURE0 + i);
            f->glBindTexture(GL_TEXTURE_2D, g->maskTex[i]);
            f->glActiveTexture(GL_TEXTURE3 + i);
            f->glBindTexture(GL_TEXTURE_2D, g->terrainTex[i]);
        }
        g->drawQuad(g->docQuad);
        f->glActiveTexture(GL_TEXTURE0);
    }

    spriteBegin(camera, view);
    if (opt.terrain && doc.art)
        spriteDraw("art:" + doc.art->key, doc.width / 2.0, doc.height / 2.0, doc.width, doc.height);

    if (opt.structures) {
        for (const auto& fl : doc.floors) {
            SpriteOptions o;
            o.rot = fl.rot.value_or(0);
            // A floor 512 wide repeats its image twice across; below, the floor's corner is turned
            // into its centre for the sprite.
            o.repeat = {fl.w / 256, fl.h / 256};
            o.tint = {0.92f, 0.90f, 0.88f, 1};
            spriteDraw("floor-" + fl.material, fl.x + fl.w / 2, fl.y + fl.h / 2, fl.w, fl.h, o);
        }
    }

    if (opt.objects) {
        for (const auto& ob : doc.objects) {
            if (!ob.visible) continue;
            SpriteOptions o;
            o.anchor = ob.anchor;
            o.rot = ob.rot;
            o.flip = ob.flipX;
            o.opacity = ob.opacity;
            if (ob.tint) {
                // Text that does not parse leaves the object untinted. The amount stays at 0.9 or
                // less, so some of the object's own colour remains.
                if (auto c = parseTintColor(*ob.tint)) {
                    o.tintColor = *c;
                    double amt = ob.tintAmt.value_or(0.55);
                    o.tintAmt = std::isfinite(amt) ? clampValue(amt, 0, 0.9) : 0.55;
                }
            }
            spriteDraw(ob.key, ob.x, ob.y, ob.w * ob.scale, ob.h * ob.scale, o);
        }
    }

    // Walls and roofs come after the objects and so cover them.
    if (opt.structures) {
        for (const auto& wl : doc.walls) {
            double dx = wl.x2 - wl.x1, dy = wl.y2 - wl.y1;
            double len = std::hypot(dx, dy);
            // Skips walls too short to have a visible direction; the negation also drops a NaN
            // length.
            if (!(len >= 0.5)) continue;
            double cx = (wl.x1 + wl.x2) / 2, cy = (wl.y1 + wl.y2) / 2;
            double angle = std::atan2(dy, dx);
            bool door = wl.isDoor();
            // Doors stand out from the wall: a thickness of 20 is drawn as 29.
            double t = door ? wl.thickness * 1.45 : wl.thickness;
            if (shadows) {
                SpriteOptions s;
                s.rot = angle;
                s.tint = {0, 0, 0, 0.4f};
                // The offset is in map axes, so wall shadows fall the same way whatever the wall's
                // angle. The shadow goes in first and lies beneath its wall.
                spriteDraw("shadow-soft", cx + 10, cy + 12, len + 34, t + 44, s);
            }
            SpriteOptions o;
            o.rot = angle;
            if (door) {
                spriteDraw("door-wood", cx, cy, len, t, o);
            } else {
                // The wall image repeats every 128 map pixels along the length; a door's image is
                // stretched once over it.
                o.repeat = {len / 128, 1};
                spriteDraw("wall-" + wl.material, cx, cy, len, t, o);
            }
        }
        if (doc.showRoofs) {
            for (const auto& rf : doc.roofs) {
                if (!rf.visible) continue;
                double cx = rf.x + rf.w / 2, cy = rf.y + rf.h / 2;
                double a = rf.rot.value_or(0);
                double ca = std::cos(a), sa = std::sin(a);
                // Turns an offset in the roof's own axes into a map position. With the roof turned
                // by 90 degrees, (0, -50) lands 50 to the right of the centre.
                auto at = [&](double ox, double oy) {
                    return std::array<double, 2>{cx + ox * ca - oy * sa, cy + ox * sa + oy * ca};
                };
                // Half the roof's height: the two slopes are drawn as separate sprites. With a
                // height of 200 their centres lie 50 above and below the middle.
                double H = rf.h / 2;
                std::string k = "roof-" + rf.style;
                SpriteOptions o;
                o.rot = a;
                if (shadows) {
                    auto p = at(12, 16);
                    // Copied before the repeat is set, so the shadow image is not tiled. Unlike a
                    // wall's, this shadow's offset turns with the roof.
                    SpriteOptions s = o;
                    s.tint = {0, 0, 0, 0.36f};
                    spriteDraw("shadow-soft", p[0], p[1], rf.w + 56, rf.h + 60, s);
                }
                o.repeat = {rf.w / 256, H / 256};
                auto up = at(0, -H / 2);
                o.tint = {1.08f, 0.98f, 0.92f, 1};
                spriteDraw(k, up[0], up[1], rf.w, H, o);
                auto low = at(0, H / 2);
                o.tint = {0.70f, 0.62f, 0.62f, 1};
                spriteDraw(k, low[0], low[1], rf.w, H, o);
                // A dark strip along the ridge hides the seam between the slopes; the faint light
                // one further down marks the upper edge.
                SpriteOptions line;
                line.rot = a;
                line.tint = {0.12f, 0.08f, 0.06f, 0.5f};
                spriteDraw("white", cx, cy, rf.w + 6, 5, line);
                auto eave = at(0, -H);
                line.tint = {1, 0.86f, 0.70f, 0.22f};
                spriteDraw("white", eave[0], eave[1], rf.w, 3, line);
            }
        }
    }
    // The sprites must be drawn before the grid, or the grid would end up beneath them.
    spriteEnd();

    if (opt.grid && doc.grid.visible) {
        f->glUseProgram(g->gridProgram);
        g->setCamera(g->gu.camera, g->gu.zoom, g->gu.view, camera, view);
        f->glUniform2f(g->gu.origin, float(doc.grid.originX), float(doc.grid.originY));
        // Tiles below 1 or non-finite become 64.
        auto tile = [](double t) { return float(std::isfinite(t) && t >= 1 ? t : 64); };
        f->glUniform2f(g->gu.tile, tile(doc.grid.tileW), tile(doc.grid.tileH));
        f->glUniform2f(g->gu.docSize, float(std::max(1, doc.width)), float(std::max(1, doc.height)));
        f->glUniform1f(g->gu.alpha, 0.4f);
        f->glUniform1f(g->gu.iso, doc.projection == "iso" ? 1.0f : 0.0f);
        g->drawQuad(g->docQuad);
    }
    f->glUseProgram(0);
    f->glBindBuffer(GL_ARRAY_BUFFER, 0);
    f->glBindVertexArray(0);
}

// Accepts exactly six hexadecimal digits with an optional "#" and surrounding spaces: "#ff8000"
// gives about (1, 0.502, 0). Three-digit colours are refused here, unlike in lightColour.
std::optional<std::array<float, 3>> parseTintColor(const std::string& text) {
    std::size_t b = text.find_first_not_of(" \t\n\r\f\v");
    if (b == std::string::npos) return std::nullopt;
    std::size_t e = text.find_last_not_of(" \t\n\r\f\v");
    std::string t = text.substr(b, e - b + 1);
    if (!t.empty() && t[0] == '#') t.erase(0, 1);
    if (t.size() != 6) return std::nullopt;
    // The digits are checked first because stoul throws on text without digits and would accept a
    // sign.
    for (char ch : t)
        if (!std::isxdigit(static_cast<unsigned char>(ch))) return std::nullopt;
    unsigned v = unsigned(std::stoul(t, nullptr, 16));
    return std::array<float, 3>{((v >> 16) & 255) / 255.f, ((v >> 8) & 255) / 255.f, (v & 255) / 255.f};
}

// Divides colour by alpha, rounded: a channel of 64 at alpha 128 becomes (64 × 510 + 128) / 256 =
// 128. Alpha 0 has nothing to divide by and alpha 255 would change nothing, so both are skipped.
void straightenAlpha(QImage& image) {
    if (image.format() != QImage::Format_RGBA8888) image = image.convertToFormat(QImage::Format_RGBA8888);
    const int w = image.width(), h = image.height();
    for (int y = 0; y < h; ++y) {
        uchar* p = image.scanLine(y);
        for (int x = 0; x < w; ++x, p += 4) {
            unsigned a = p[3];
            if (a == 0 || a == 255) continue;
            for (int c = 0; c < 3; ++c)
                p[c] = uchar(std::min(255u, (p[c] * 255u * 2 + a) / (2 * a)));
        }
    }
}

} // namespace kalidora
