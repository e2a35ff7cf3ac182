#pragma once
// Sprite images kept in 2D array textures ("pages"): every layer of a page has the same size and
// wrap mode, so consecutive sprites of different images draw in one instanced call. Internal to
// the renderer; works in the GL context current when its methods are called.

#include <QImage>

#include <QOpenGLExtraFunctions>

#include <vector>

namespace kalidora {

class SpritePages;

// Where an image lives: its page (an index into its pages, whose texture changes when the page
// grows), its layer, and the share of the layer it fills (1 when it fills it exactly; texture
// coordinates are scaled by it).
struct SpriteSlot {
    const SpritePages* pages = nullptr;
    int page = -1;
    int layer = 0;
    float fillX = 1, fillY = 1;
    bool valid() const { return pages && page >= 0; }
};

class SpritePages {
public:
    // `repeat`: images repeat in both directions; they fill their layers exactly, or, with sides
    // that are powers of two, are tiled over a larger layer. Otherwise images are clamped at their
    // edges and may sit in a larger layer, at its top-left corner, with their last column and row
    // copied into the rest: what clamping would show there.
    explicit SpritePages(bool repeat) : repeat_(repeat) {}
    SpritePages(const SpritePages&) = delete;
    SpritePages& operator=(const SpritePages&) = delete;

    void initialize(QOpenGLExtraFunctions* f, GLint maxTexture);

    // Uploads an image (scaled down to the largest texture when larger); an invalid slot when the
    // image is null.
    SpriteSlot add(const QImage& image);
    // Replaces the image of a slot; when its layer has another size the old layer is freed.
    SpriteSlot replace(const SpriteSlot& slot, const QImage& image);
    // Builds the mip levels of the pages changed since the last call; before drawing from them.
    void finishUploads();
    // Deletes every page.
    void clear();

    // The array texture of a page now.
    GLuint texture(int page) const { return pages_[std::size_t(page)].texture; }
    std::size_t pageCount() const { return pages_.size(); }
    // The largest layer count of one page.
    int layerLimit() const { return maxLayers_; }

private:
    struct Page {
        GLuint texture = 0;
        int w = 0, h = 0;
        int capacity = 0;
        int used = 0;
        std::vector<int> freeLayers;
        bool dirty = false;
    };

    QImage prepared(const QImage& image) const;
    // The layer size of an image of w x h texels.
    std::pair<int, int> layerSize(int w, int h) const;
    int pageWithRoom(int w, int h);
    void allocate(Page& page, int capacity);
    void upload(Page& page, int layer, const QImage& image);
    void freeSlot(const SpriteSlot& slot);

    bool repeat_ = false;
    QOpenGLExtraFunctions* f_ = nullptr;
    GLint maxTexture_ = 2048;
    int maxLayers_ = 1;
    GLuint copyFbo_ = 0;
    std::vector<Page> pages_;
};

} // namespace kalidora
