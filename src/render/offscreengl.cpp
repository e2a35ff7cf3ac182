/*
 * Provides OpenGL drawing without a window. An OffscreenGl creates a context, makes it current on
 * its own or a lent surface, and remembers which context it displaced; a ContextScope does the
 * same switch for a shorter stretch. With a context current, an OffscreenTarget is built, bound,
 * drawn into and read back into an image. Targets should be destroyed while their context is still
 * current, because deleting their buffers needs it. Failure to set up either one is reported as a
 * KalidoraError.
 */
#include "render/offscreengl.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QThread>

#include <algorithm>
#include <cstring>
#include <vector>

#include "base/error.h"
#include "render/rendertypes.h"

namespace kalidora {

// The environment variable counts only when it is the number 1; unset, it reads as 0 and the
// library's own type decides.
QSurfaceFormat rendererSurfaceFormat(bool alpha, int samples) {
    QSurfaceFormat fmt;
    if (QOpenGLContext::openGLModuleType() == QOpenGLContext::LibGLES ||
        qEnvironmentVariableIntValue("KALIDORA_GLES") == 1) {
        fmt.setRenderableType(QSurfaceFormat::OpenGLES);
        fmt.setVersion(3, 0);
    } else {
        fmt.setRenderableType(QSurfaceFormat::OpenGL);
        fmt.setProfile(QSurfaceFormat::CoreProfile);
        fmt.setVersion(3, 3);
    }
    fmt.setAlphaBufferSize(alpha ? 8 : 0);
    fmt.setDepthBufferSize(0);
    fmt.setStencilBufferSize(0);
    fmt.setSamples(samples);
    return fmt;
}

namespace {

// False when there is no application object, so callers treat that case like being on another
// thread.
bool onGuiThread() {
    auto* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

} // namespace

// Leaves get() null when built without a GUI application or off its thread. OffscreenGl takes a
// null as nothing lent, and on a worker thread it then throws.
LentSurface::LentSurface() {
    // Without a GUI application there is no platform to make a surface with; the context that
    // would use it fails with the usual message then.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()) || !onGuiThread()) return;
    surface_ = std::make_unique<QOffscreenSurface>();
    // The same format that OffscreenGl asks for, so that its context can be made current on this
    // surface.
    surface_->setFormat(rendererSurfaceFormat(true, 0));
    surface_->create();
}

LentSurface::~LentSurface() = default;

// The application is tested first because the second question is answered by its platform plugin.
bool LentSurface::workersMayDraw() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
           QOpenGLContext::supportsThreadedOpenGL();
}

OffscreenGl::OffscreenGl(QOffscreenSurface* lent) {
    // Without a GUI application there is no platform to ask for a context.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) throw KalidoraError(kNoGpuMessage);
    // A surface of its own is made here only on the GUI thread; elsewhere one must be lent.
    if (!lent && !onGuiThread()) throw KalidoraError(kNoGpuMessage);
    // Must be read before makeCurrent() below replaces it.
    previous_ = QOpenGLContext::currentContext();
    auto fmt = rendererSurfaceFormat(true, 0);
    context_ = std::make_unique<QOpenGLContext>();
    context_->setFormat(fmt);
    if (!context_->create()) throw KalidoraError(kNoGpuMessage);
    if (lent) {
        target_ = lent;
    } else {
        surface_ = std::make_unique<QOffscreenSurface>();
        // Uses the format the context really got, which may differ from the one requested, so that
        // the two match.
        surface_->setFormat(context_->format());
        surface_->create();
        target_ = surface_.get();
    }
    if (!target_->isValid() || !context_->makeCurrent(target_)) {
        context_.reset();
        // The destructor does not run when a constructor throws, so the earlier context has to be
        // put back here.
        if (previous_ && previous_->surface()) previous_->makeCurrent(previous_->surface());
        throw KalidoraError(kNoGpuMessage);
    }
    auto* f = context_->extraFunctions();
    GLint tex = 0, rb = 0, samples = 0;
    GLint viewport[2] = {0, 0};
    f->glGetIntegerv(GL_MAX_TEXTURE_SIZE, &tex);
    f->glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &rb);
    f->glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    f->glGetIntegerv(GL_MAX_SAMPLES, &samples);
    // The tightest limit wins: 16384 for textures and renderbuffers with a viewport of 8192 by
    // 8192 gives 8192. The result is never below 64.
    maxTarget_ = std::max(64, std::min({tex, rb, viewport[0], viewport[1]}));
    maxSamples_ = std::max(0, samples);
}

// The context goes before the surface it draws on, and the earlier context returns last. If
// restorePrevious() was already called, its second run finds nothing to do.
OffscreenGl::~OffscreenGl() {
    if (context_ && QOpenGLContext::currentContext() == context_.get()) context_->doneCurrent();
    context_.reset();
    surface_.reset();
    restorePrevious();
}

void OffscreenGl::restorePrevious() {
    // The pointer clears itself if that context has been destroyed, and surface() is null if it is
    // no longer current anywhere; in both cases there is nothing to return to.
    if (previous_ && previous_->surface())
        previous_->makeCurrent(previous_->surface());
    else if (context_ && QOpenGLContext::currentContext() == context_.get())
        context_->doneCurrent();
    previous_ = nullptr;
}

QOpenGLContext* OffscreenGl::context() const {
    return context_.get();
}
QSurface* OffscreenGl::surface() const {
    return target_;
}
void OffscreenGl::makeCurrent() {
    context_->makeCurrent(target_);
}
void OffscreenGl::doneCurrent() {
    context_->doneCurrent();
}

// The members are initialised before the body runs, so previous_ holds the context from before the
// switch.
ContextScope::ContextScope(OffscreenGl& gl) : gl_(gl), previous_(QOpenGLContext::currentContext()) {
    gl_.makeCurrent();
}

ContextScope::~ContextScope() {
    // When this context was already current on entry it stays current, which lets scopes on the
    // same context nest.
    if (previous_ == gl_.context()) return;
    if (previous_ && previous_->surface())
        previous_->makeCurrent(previous_->surface());
    else
        gl_.doneCurrent();
}

// Needs a current context. The plain resolve buffer is made first because it is required; the
// multisampled one is added only for samples above 0. Call bind() before drawing.
OffscreenTarget::OffscreenTarget(int w, int h, int samples) : w_(w), h_(h), samples_(samples) {
    auto* f = QOpenGLContext::currentContext()->extraFunctions();
    auto makeTarget = [&](unsigned& fbo, unsigned& rb, int s) {
        f->glGenFramebuffers(1, &fbo);
        f->glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        f->glGenRenderbuffers(1, &rb);
        f->glBindRenderbuffer(GL_RENDERBUFFER, rb);
        if (s > 0)
            f->glRenderbufferStorageMultisample(GL_RENDERBUFFER, s, GL_RGBA8, w, h);
        else
            f->glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
        f->glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, rb);
        return f->glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    };
    bool ok = makeTarget(resolveFbo_, resolveColour_, 0);
    if (ok && samples_ > 0) {
        ok = makeTarget(fbo_, colour_, samples_);
        if (!ok) { // no multisampling then, rather than no picture
            f->glDeleteFramebuffers(1, &fbo_);
            f->glDeleteRenderbuffers(1, &colour_);
            // Zero marks the multisampled buffer as absent; bind() and readInto() then use the
            // resolve buffer directly.
            fbo_ = colour_ = 0;
            samples_ = 0;
            ok = true;
        }
    }
    if (!ok) {
        // Called by hand, as the destructor will not run after this throw.
        release();
        throw KalidoraError(kNoGpuMessage);
    }
}

OffscreenTarget::~OffscreenTarget() {
    release();
}

// Framebuffer names belong to one context, so the one that made them must be current. Zeroing them
// at the end makes a repeated call find nothing to delete.
void OffscreenTarget::release() {
    auto* ctx = QOpenGLContext::currentContext();
    if (!ctx) return;
    auto* f = ctx->extraFunctions();
    f->glBindFramebuffer(GL_FRAMEBUFFER, ctx->defaultFramebufferObject());
    if (fbo_) f->glDeleteFramebuffers(1, &fbo_);
    if (colour_) f->glDeleteRenderbuffers(1, &colour_);
    if (resolveFbo_) f->glDeleteFramebuffers(1, &resolveFbo_);
    if (resolveColour_) f->glDeleteRenderbuffers(1, &resolveColour_);
    fbo_ = colour_ = resolveFbo_ = resolveColour_ = 0;
}

void OffscreenTarget::bind() {
    auto* f = QOpenGLContext::currentContext()->extraFunctions();
    f->glBindFramebuffer(GL_FRAMEBUFFER, fbo_ ? fbo_ : resolveFbo_);
}

void OffscreenTarget::readInto(QImage& into, int x, int y, int w, int h) {
    auto* f = QOpenGLContext::currentContext()->extraFunctions();
    if (fbo_) {
        f->glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
        f->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
        // Multisampled pixels cannot be read directly, so they are first averaged into the resolve
        // buffer. Source and destination rectangles are equal, as a resolve requires.
        f->glBlitFramebuffer(0, 0, w_, h_, 0, 0, w_, h_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    f->glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo_);
    f->glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // The viewport starts at the target's bottom-left corner, and GL rows run bottom-up.
    std::vector<uchar> rows(std::size_t(w) * std::size_t(h) * 4);
    // A row is w * 4 bytes, always a multiple of the pack alignment of 4, so rows follow each
    // other without padding.
    f->glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // The resolve left separate read and draw bindings; this joins them again so that drawing can
    // go on.
    f->glBindFramebuffer(GL_FRAMEBUFFER, fbo_ ? fbo_ : resolveFbo_);
    // Flips the rows: with h = 3, image row y comes from GL row 2 and row y + 2 from GL row 0. The
    // image must have 4 bytes per pixel and room for the region at (x, y).
    for (int r = 0; r < h; ++r)
        std::memcpy(into.scanLine(y + r) + std::size_t(x) * 4, rows.data() + std::size_t(h - 1 - r) * w * 4,
                    std::size_t(w) * 4);
}

} // namespace kalidora
