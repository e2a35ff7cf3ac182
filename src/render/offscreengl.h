#pragma once
// A GL context of its own on an offscreen surface, for exports and tests. Making one current
// remembers the context that was current before and puts it back when the scope ends.

#include <QImage>

#include <memory>

class QOpenGLContext;
class QOffscreenSurface;
class QSurface;

namespace kalidora {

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

    // Limits of this context for one framebuffer.
    int maxTarget() const { return maxTarget_; }
    int maxSamples() const { return maxSamples_; }

private:
    std::unique_ptr<QOffscreenSurface> surface_;
    std::unique_ptr<QOpenGLContext> context_;
    QOpenGLContext* previous_ = nullptr;
    QSurface* previousSurface_ = nullptr;
    int maxTarget_ = 0;
    int maxSamples_ = 0;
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
