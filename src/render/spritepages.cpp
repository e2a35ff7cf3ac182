#include "render/spritepages.h"

#include <algorithm>
#include <cstring>

namespace kalidora {

namespace {

// A page holds at most this many bytes of full-size texels (mip levels add a third), so that a
// page of large images stays small and the mip levels of a changed page are rebuilt quickly.
constexpr qint64 kPageBytes = 8 << 20;
constexpr int kMostLayers = 64;
constexpr int kTiledSide = 256;

// Clamped images sit in layers of whole multiples of 32 texels (powers of two below that): the
// first five mip levels of the layer then cover exactly the texels of the image's own levels.
int roundedSide(int v) {
    if (v >= 32) return (v + 31) / 32 * 32;
    int p = 1;
    while (p < v)
        p *= 2;
    return p;
}

} // namespace

void SpritePages::initialize(QOpenGLExtraFunctions* f, GLint maxTexture) {
    f_ = f;
    maxTexture_ = std::max<GLint>(maxTexture, 1);
    GLint layers = 256;
    f_->glGetIntegerv(GL_MAX_ARRAY_TEXTURE_LAYERS, &layers);
    maxLayers_ = std::clamp<int>(layers, 1, kMostLayers);
}

QImage SpritePages::prepared(const QImage& source) const {
    QImage img = source;
    if (img.width() > maxTexture_ || img.height() > maxTexture_)
        img = img.scaled(std::min(img.width(), int(maxTexture_)), std::min(img.height(), int(maxTexture_)),
                         Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return img.convertToFormat(QImage::Format_RGBA8888);
}

std::pair<int, int> SpritePages::layerSize(int w, int h) const {
    if (repeat_) {
        // Repeating images of power-of-two sides up to 256 are tiled over 256 x 256 layers: the
        // same texels at the same places, at every mip level, so they all share one page.
        auto pow2 = [](int v) { return v > 0 && (v & (v - 1)) == 0; };
        if (pow2(w) && pow2(h) && w <= kTiledSide && h <= kTiledSide && kTiledSide <= maxTexture_)
            return {kTiledSide, kTiledSide};
        return {w, h};
    }
    return {std::min<int>(roundedSide(w), std::max<int>(w, maxTexture_)),
            std::min<int>(roundedSide(h), std::max<int>(h, maxTexture_))};
}

void SpritePages::allocate(Page& page, int capacity) {
    auto* f = f_;
    GLuint t = 0;
    f->glGenTextures(1, &t);
    f->glBindTexture(GL_TEXTURE_2D_ARRAY, t);
    f->glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, page.w, page.h, capacity, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                    nullptr);
    const GLenum wrap = repeat_ ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    f->glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, wrap);
    f->glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, wrap);
    f->glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    f->glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (page.texture && page.used > 0) {
        // A fuller page: the layers so far are copied over on the GPU; their mip levels are
        // rebuilt with the page's.
        GLint previousRead = 0;
        f->glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previousRead);
        if (!copyFbo_) f->glGenFramebuffers(1, &copyFbo_);
        f->glBindFramebuffer(GL_READ_FRAMEBUFFER, copyFbo_);
        for (int layer = 0; layer < page.used; ++layer) {
            f->glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, page.texture, 0, layer);
            f->glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, layer, 0, 0, page.w, page.h);
        }
        f->glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, 0, 0, 0);
        f->glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(previousRead));
    }
    if (page.texture) f->glDeleteTextures(1, &page.texture);
    page.texture = t;
    page.capacity = capacity;
    page.dirty = true;
}

int SpritePages::pageWithRoom(int w, int h) {
    const qint64 layerBytes = qint64(w) * h * 4;
    const int limit = int(std::clamp<qint64>(kPageBytes / std::max<qint64>(layerBytes, 1), 1, maxLayers_));
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        auto& p = pages_[i];
        if (p.w != w || p.h != h) continue;
        if (!p.freeLayers.empty() || p.used < p.capacity) return int(i);
        if (p.capacity < limit) {
            allocate(p, std::min(limit, p.capacity * 2));
            return int(i);
        }
    }
    Page p;
    p.w = w;
    p.h = h;
    allocate(p, 1);
    pages_.push_back(p);
    return int(pages_.size()) - 1;
}

void SpritePages::upload(Page& page, int layer, const QImage& img) {
    auto* f = f_;
    const int w = img.width(), h = img.height();
    QImage layerImage = img;
    if (w != page.w || h != page.h) {
        // A repeating image is tiled over its layer; a clamped one is followed by copies of its
        // last column and row.
        layerImage = QImage(page.w, page.h, QImage::Format_RGBA8888);
        for (int y = 0; y < page.h; ++y) {
            const int sy = repeat_ ? y % h : std::min(y, h - 1);
            const auto* src = reinterpret_cast<const std::uint32_t*>(img.constScanLine(sy));
            auto* dst = reinterpret_cast<std::uint32_t*>(layerImage.scanLine(y));
            if (repeat_) {
                for (int x = 0; x < page.w; x += w)
                    std::memcpy(dst + x, src, std::size_t(std::min(w, page.w - x)) * 4);
            } else {
                std::memcpy(dst, src, std::size_t(w) * 4);
                std::fill(dst + w, dst + page.w, src[w - 1]);
            }
        }
    }
    f->glBindTexture(GL_TEXTURE_2D_ARRAY, page.texture);
    f->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    f->glPixelStorei(GL_UNPACK_ROW_LENGTH, int(layerImage.bytesPerLine() / 4));
    f->glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, layer, page.w, page.h, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                       layerImage.constBits());
    f->glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    page.dirty = true;
}

SpriteSlot SpritePages::add(const QImage& source) {
    if (!f_ || source.isNull()) return {};
    QImage img = prepared(source);
    if (img.isNull() || img.width() < 1 || img.height() < 1) return {};
    auto [w, h] = layerSize(img.width(), img.height());
    const int index = pageWithRoom(w, h);
    Page& page = pages_[std::size_t(index)];
    int layer = 0;
    if (!page.freeLayers.empty()) {
        layer = page.freeLayers.back();
        page.freeLayers.pop_back();
    } else {
        layer = page.used++;
    }
    upload(page, layer, img);
    return {this, index, layer, float(double(img.width()) / w), float(double(img.height()) / h)};
}

void SpritePages::freeSlot(const SpriteSlot& slot) {
    if (slot.pages == this && slot.page >= 0 && std::size_t(slot.page) < pages_.size())
        pages_[std::size_t(slot.page)].freeLayers.push_back(slot.layer);
}

SpriteSlot SpritePages::replace(const SpriteSlot& slot, const QImage& source) {
    if (!f_) return {};
    QImage img = source.isNull() ? QImage() : prepared(source);
    if (slot.pages == this && slot.page >= 0 && std::size_t(slot.page) < pages_.size() && !img.isNull()) {
        auto& p = pages_[std::size_t(slot.page)];
        if (layerSize(img.width(), img.height()) == std::make_pair(p.w, p.h)) {
            upload(p, slot.layer, img);
            return {this, slot.page, slot.layer, float(double(img.width()) / p.w),
                    float(double(img.height()) / p.h)};
        }
    }
    freeSlot(slot);
    return add(img);
}

void SpritePages::finishUploads() {
    for (auto& p : pages_) {
        if (!p.dirty) continue;
        f_->glBindTexture(GL_TEXTURE_2D_ARRAY, p.texture);
        f_->glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
        p.dirty = false;
    }
}

void SpritePages::clear() {
    if (f_) {
        for (auto& p : pages_)
            if (p.texture) f_->glDeleteTextures(1, &p.texture);
        if (copyFbo_) f_->glDeleteFramebuffers(1, &copyFbo_);
    }
    copyFbo_ = 0;
    pages_.clear();
}

} // namespace kalidora
