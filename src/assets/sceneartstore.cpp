/*
 * Decodes art on a small thread pool and keeps one slot per key with the result. requestArt starts
 * a worker, which queues its image back to the store's thread, where finish stores it and notifies
 * the signal's receivers and the listeners. Slots and listeners are touched only on that thread,
 * so they need no lock. awaitArt takes a shortcut by waiting for the worker and calling finish
 * itself; the queued call that arrives later then does nothing.
 */
#include "assets/sceneartstore.h"

#include <QPainter>
#include <QPointer>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <map>
#include <unordered_map>

#include "assets/imagecodec.h"
#include "assets/imagehelpers.h"
#include "base/numeric.h"
#include "render/surface/surface.h"

namespace kalidora {

QImage decodeArtImage(const ArtImage& art, std::string* error) {
    auto fail = [error](const char* why) {
        if (error) *error = why;
        return QImage();
    };
    if (art.b64.empty()) return fail("el arte no tiene imagen");
    // The text length is checked first, so an oversized record is refused before its bytes are
    // unpacked.
    if (art.b64.size() > kArtMaxBase64) return fail("la imagen del arte es demasiado grande");
    const auto bytes = fromBase64(art.b64);
    if (!bytes) return fail("la imagen del arte no es base64 válido");
    const std::string type = art.mime && art.mime->rfind("image/", 0) == 0 ? *art.mime : "image/png";
    QImage image = decodePicture(QByteArray(bytes->data(), qsizetype(bytes->size())),
                                 imageFormatForType(type), 0, error, kArtMaxSide);
    if (image.isNull()) return image;
    // Painters rely on this one pixel format, whichever codec produced the image.
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return image;
}

struct SceneArtStore::Impl {
    // A slot is new, decoding, failed or holding an image. The last two are final: nothing here
    // resets them.
    struct Slot {
        QImage image;
        bool failed = false;
        bool decoding = false;
        std::uint64_t token = 0;
        QFuture<QImage> work;
    };
    SceneArtStore* self = nullptr;
    std::unordered_map<std::string, Slot> arts;
    std::map<std::uint64_t, Listener> listeners;
    std::uint64_t nextToken = 1;
    std::uint64_t nextListener = 1;
    QThreadPool pool;

    void finish(const std::string& key, std::uint64_t token, const QImage& image) {
        auto it = arts.find(key);
        // The same result can arrive twice, from awaitArt and from the queued call. The first
        // clears decoding, so the second stops here and listeners hear only once.
        if (it == arts.end() || !it->second.decoding || it->second.token != token) return;
        Slot& slot = it->second;
        slot.decoding = false;
        // Dropping the future releases its share of the image.
        slot.work = {};
        if (image.isNull()) {
            slot.failed = true;
            // Failures are not announced; callers learn of them through failed().
            return;
        }
        slot.image = image;
        // The image is stored before anyone is told, so a receiver can fetch or draw it at once.
        emit self->artReady(QString::fromStdString(key));
        // A listener may unsubscribe (or subscribe) while we call them: walk a copy.
        const auto current = listeners;
        // As this is a copy, a listener removed during the round is still called in it, and one
        // added waits for the next image.
        for (const auto& [id, listener] : current) {
            try {
                listener(key);
            } catch (...) {
                // A failing listener must not keep the others from hearing.
            }
        }
    }
};

SceneArtStore::SceneArtStore(QObject* parent) : QObject(parent), d(std::make_unique<Impl>()) {
    d->self = this;
    d->pool.setMaxThreadCount(2);
}

SceneArtStore::~SceneArtStore() {
    // Workers hold a plain pointer to the store, so it must outlive them all. Calls still queued
    // are discarded when the QObject is destroyed.
    d->pool.waitForDone();
}

SceneArtStore& SceneArtStore::instance() {
    // Built on first use, so the store belongs to the thread that first calls this, and queued
    // results are delivered there.
    static SceneArtStore store;
    return store;
}

void SceneArtStore::requestArt(const ArtImage& art) {
    Impl::Slot& slot = d->arts[art.key];
    // Only the key is compared: a record with a known key but other image data does not start a
    // new decoding.
    if (!slot.image.isNull() || slot.failed || slot.decoding) return;
    slot.decoding = true;
    slot.token = d->nextToken++;
    const std::uint64_t token = slot.token;
    const std::string key = art.key;
    SceneArtStore* owner = this;
    // The record is captured by value, because the caller's may be gone before the worker runs.
    slot.work = QtConcurrent::run(&d->pool, [art, owner, key, token] {
        QImage image;
        try {
            image = decodeArtImage(art);
        } catch (...) {
            image = QImage();
        }
        // A queued call runs only when the store's thread returns to its event loop, which keeps
        // finish off the worker thread.
        QMetaObject::invokeMethod(
            owner, [owner, key, token, image] { owner->d->finish(key, token, image); }, Qt::QueuedConnection);
        return image;
    });
}

bool SceneArtStore::awaitArt(const ArtImage& art) {
    requestArt(art);
    auto it = d->arts.find(art.key);
    if (it->second.decoding) {
        // finish clears the future in the slot, so a copy is held for the wait and the result.
        QFuture<QImage> work = it->second.work;
        const std::uint64_t token = it->second.token;
        work.waitForFinished();
        // Finishing here does not need the event loop, and it means listeners run inside this
        // call.
        d->finish(art.key, token, work.result());
    }
    // The key is looked up again because a listener may have requested other art, and growing the
    // map invalidates the iterator.
    return !d->arts[art.key].image.isNull();
}

QImage SceneArtStore::decodedArt(const ArtImage& art) {
    QImage image = artImage(art.key);
    if (image.isNull()) requestArt(art);
    return image;
}

QImage SceneArtStore::artImage(const std::string& key) const {
    auto it = d->arts.find(key);
    return it == d->arts.end() ? QImage() : it->second.image;
}

QImage SceneArtStore::artCanvas(const std::string& key) const {
    const QImage image = artImage(key);
    // QImage shares its pixels between copies, so a deep copy is made to keep the caller's drawing
    // out of the store.
    return image.isNull() ? image : image.copy();
}

bool SceneArtStore::failed(const std::string& key) const {
    auto it = d->arts.find(key);
    return it != d->arts.end() && it->second.failed;
}

bool SceneArtStore::drawArt(Surface& surface, const ArtImage& art, double width, double height,
                            double alpha) {
    // Written as a negation so that NaN is turned away too.
    if (!(alpha > 0)) return false;
    const QImage image = artImage(art.key);
    if (image.isNull()) {
        requestArt(art);
        return false;
    }
    surface.save();
    surface.setGlobalAlpha(clampValue(alpha, 0, 1));
    surface.setImageSmoothingEnabled(true);
    surface.drawImage(image, 0, 0, width, height);
    surface.restore();
    return true;
}

bool SceneArtStore::drawArt(QPainter& painter, const ArtImage& art, double width, double height,
                            double alpha) {
    if (!(alpha > 0)) return false;
    const QImage image = artImage(art.key);
    if (image.isNull()) {
        requestArt(art);
        return false;
    }
    painter.save();
    painter.setOpacity(clampValue(alpha, 0, 1));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(0, 0, width, height), image);
    painter.restore();
    return true;
}

std::function<void()> SceneArtStore::onArtReady(Listener listener) {
    const std::uint64_t id = d->nextListener++;
    d->listeners.emplace(id, std::move(listener));
    // The returned function may outlive the store; the guarded pointer then turns null and the
    // call does nothing. Calling it twice is harmless, since the id is never reused.
    QPointer<SceneArtStore> store(this);
    return [store, id] {
        if (store) store->d->listeners.erase(id);
    };
}

} // namespace kalidora
