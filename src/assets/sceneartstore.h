#pragma once
// The decoded scene art images (the `art` record of a map or a scene), by art key. Each key is
// decoded once, in the background; a key that failed stays failed. Listeners hear when an image
// is ready. Used from one thread, like the catalogue.

#include <QImage>
#include <QObject>

#include <functional>
#include <memory>
#include <string>

#include "document/mapdocument.h"

class QPainter;

namespace kalidora {

class Surface;

// Art larger than this is refused: a scene background never needs more, and a hostile record
// must not make us allocate gigabytes.
inline constexpr int kArtMaxSide = 8192;
// The base64 text of the largest file the host reads as an asset (96 MiB).
inline constexpr std::size_t kArtMaxBase64 = 134217728;

// Where painters find the decoded scene art they draw. The store below is the one the interface
// keeps; an export on a worker thread brings a copy of its own.
class SceneArtSource {
public:
    virtual ~SceneArtSource() = default;
    // The decoded image (premultiplied ARGB32), or null while it is not decoded yet; the decoding
    // is asked for then.
    virtual QImage decodedArt(const ArtImage& art) = 0;
    // True when the art will never decode (it is then never drawn).
    virtual bool artFailed(const ArtImage& art) const = 0;
    // Waits for the decoding to end; true when the image is decoded.
    virtual bool awaitArt(const ArtImage& art) = 0;
};

class SceneArtStore : public QObject, public SceneArtSource {
    Q_OBJECT
public:
    explicit SceneArtStore(QObject* parent = nullptr);
    ~SceneArtStore() override;

    // The process-wide store.
    static SceneArtStore& instance();

    // Starts decoding unless the key is decoded, failed or being decoded.
    void requestArt(const ArtImage& art);
    // As requestArt, then waits for the decoding to end; true when the image is decoded.
    bool awaitArt(const ArtImage& art) override;
    QImage decodedArt(const ArtImage& art) override;
    bool artFailed(const ArtImage& art) const override { return failed(art.key); }

    // The decoded image (premultiplied ARGB32), or a null image.
    QImage artImage(const std::string& key) const;
    // A copy of the decoded image at its natural size that the caller may draw on; null when not decoded.
    QImage artCanvas(const std::string& key) const;
    bool failed(const std::string& key) const;

    // Draws the art scaled to width x height at the origin with the given alpha (limited to 0-1),
    // smoothed. False when the alpha is 0 or less, or when the art is not decoded yet (its
    // decoding is then requested).
    bool drawArt(Surface& surface, const ArtImage& art, double width, double height, double alpha = 1);
    bool drawArt(QPainter& painter, const ArtImage& art, double width, double height, double alpha = 1);

    using Listener = std::function<void(const std::string& key)>;
    // Called on this thread after an image finished decoding; answers the unsubscribe operation.
    std::function<void()> onArtReady(Listener listener);

signals:
    void artReady(const QString& key);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Decodes an art record's image with the store's limits; null with the reason on failure.
QImage decodeArtImage(const ArtImage& art, std::string* error = nullptr);

} // namespace kalidora
