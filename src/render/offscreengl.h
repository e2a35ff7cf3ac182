#pragma once
// A GL context of its own on an offscreen surface, for exports and tests. Making one current
// remembers the context that was current before and puts it back when the scope ends. Off the
// interface thread the context draws on a surface lent by that thread (see LentSurface).

#include <QImage>
#include <QPointer>

#include <memory>

#include <QSurfaceFormat>

class QOpenGLContext;
class QOffscreenSurface;
class QSurface;

namespace kalidora {

// The format the renderer asks for: OpenGL 3.3 core, or OpenGL ES 3.0 where Qt drives ES (or
// KALIDORA_GLES=1 asks for it), no depth or stencil. The stage adds multisampling and stays opaque;
// exports keep an alpha channel.
QSurfaceFormat rendererSurfaceFormat(bool alpha, int samples);
inline QSurfaceFormat stageSurfaceFormat() { return rendererSurfaceFormat(false, 4); }

// An offscreen surface for contexts made on a worker thread. Some platforms create (and destroy)
// offscreen surfaces only on the GUI thread, while a context may be made and used on any thread:
// make this on the GUI thread, hand get() to the worker, and destroy it on the GUI thread after the
// worker is done with it.
class LentSurface {
public:
    LentSurface();
    ~LentSurface();
    LentSurface(const LentSurface&) = delete;
    LentSurface& operator=(const LentSurface&) = delete;
    QOffscreenSurface* get() const { return surface_.get(); }
    // Whether this platform lets a context be made current off the GUI thread.
    static bool workersMayDraw();

private:
    std::unique_ptr<QOffscreenSurface> surface_;
};

class OffscreenGl {
public:
    // Throws KalidoraError("WebGL2 no disponible") when no suitable context can be made. Without
    // `lent` it makes a surface of its own, which only the GUI thread may do.
    explicit OffscreenGl(QOffscreenSurface* lent = nullptr);
    ~OffscreenGl();
    OffscreenGl(const OffscreenGl&) = delete;
    OffscreenGl& operator=(const OffscreenGl&) = delete;

    QOpenGLContext* context() const;
    QSurface* surface() const;
    void makeCurrent();
    void doneCurrent();
    // Puts back the context that was current at construction (if it still exists) and forgets it,
    // so that the destructor leaves the current context alone.
    void restorePrevious();

    // Limits of this context for one framebuffer.
    int maxTarget() const { return maxTarget_; }
    int maxSamples() const { return maxSamples_; }

private:
    std::unique_ptr<QOffscreenSurface> surface_; // own surface; null with a lent one
    QOffscreenSurface* target_ = nullptr;        // the surface drawn on
    std::unique_ptr<QOpenGLContext> context_;
    QPointer<QOpenGLContext> previous_;
    int maxTarget_ = 0;
    int maxSamples_ = 0;
};

// Makes a context current for a scope and puts back the one that was current before.
class ContextScope {
public:
    explicit ContextScope(OffscreenGl& gl);
    ~ContextScope();
    ContextScope(const ContextScope&) = delete;
    ContextScope& operator=(const ContextScope&) = delete;

private:
    OffscreenGl& gl_;
    QPointer<QOpenGLContext> previous_;
};

// A multisampled colour target with a resolve buffer, read back into a region of an image.
class OffscreenTarget {
public:
    OffscreenTarget(int w, int h, int samples);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;
    int width() const { return w_; }
    int height() const { return h_; }
    void bind();
    // Resolves and copies the top-left (w, h) pixels, rows top first, into `into` at (x, y).
    void readInto(QImage& into, int x, int y, int w, int h);

private:
    void release();
    int w_, h_, samples_;
    unsigned fbo_ = 0, colour_ = 0, resolveFbo_ = 0, resolveColour_ = 0;
};

} // namespace kalidora
