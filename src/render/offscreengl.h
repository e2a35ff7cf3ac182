#pragma once
// A GL context of its own on an offscreen surface, for exports and tests. Making one current
// remembers the context that was current before and puts it back when the scope ends.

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

class OffscreenGl {
public:
    // Throws KalidoraError("WebGL2 no disponible") when no suitable context can be made.
    OffscreenGl();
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
    std::unique_ptr<QOffscreenSurface> surface_;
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
