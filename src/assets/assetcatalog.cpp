/*
 * Keeps the list of known images, from the demo packs and from user files, and prepares them on a
 * thread pool. An entry is listed first with a provisional or empty thumbnail; startOrJoin() then
 * sends a copied job to a worker, and the outcome comes back through a queued call to finish(),
 * which stores the image or the error and wakes whoever waits. The maps have no lock: apart from
 * the job itself, everything must run on the catalogue's thread, and that thread needs a running
 * event loop unless prepareNow() does the waiting.
 */
#include "assets/assetcatalog.h"

#include <QCoreApplication>
#include <QFile>
#include <QPromise>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <deque>
#include <regex>
#include <unordered_map>
#include <unordered_set>

#include "assets/assetpreparation.h"
#include "assets/imagecodec.h"
#include "assets/imagehelpers.h"
#include "host/storagecommands.h"

namespace kalidora {

namespace {

// The folder is looked up under the demo root and starts each entry's path; the source is the
// label stored in the entry.
struct DemoPack {
    const char* folder;
    const char* source;
};
constexpr DemoPack kDemoPacks[] = {{"topdown", "topdown"}, {"studio", "studio"}, {"pack", "pack"}};

// How many keys a batch keeps in preparation at once, not a number of threads.
constexpr int kPackWorkers = 6;
constexpr int kFolderWorkers = 4;

constexpr const char* kEmbeddedDemoRoot = ":/demo-assets/";

// Drops the folders and the last extension: "pack/tree.v2.png" gives "tree.v2". A dot in first
// place is kept, so ".hidden" stays whole instead of becoming empty.
std::string stemOf(const std::string& fileName) {
    std::string base = fileName.substr(
        fileName.find_last_of("/\\") == std::string::npos ? 0 : fileName.find_last_of("/\\") + 1);
    const auto dot = base.rfind('.');
    if (dot != std::string::npos && dot > 0) base.erase(dot);
    return base;
}

std::string lastComponent(const std::string& path) {
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Packs the PNG into a data address, so a thumbnail needs no file of its own.
std::string thumbAddress(const QByteArray& png) {
    return "data:image/png;base64," + toBase64(std::string_view(png.constData(), std::size_t(png.size())));
}

// What a worker needs to fetch and prepare one entry, copied off the entry.
struct PreparationJob {
    // Copies and not references, because the entries vector may grow and move while the worker
    // runs.
    AssetRef ref;
    std::string url; // built-in entries: where the pack file is read from
    bool keyWhite = false;
};

// Runs on a pool thread and touches nothing but its job. It must return an outcome in every case:
// an exception that escaped would skip the hand-over to finish(), and the key would stay in flight
// with its waiters never called.
PreparationOutcome runPreparation(const PreparationJob& job) {
    try {
        if (job.ref.kind == "demo") {
            // QFile reads both embedded ":/" paths and ordinary folders, so a changed demo root
            // needs no other code.
            QFile file(QString::fromStdString(job.url));
            if (!file.open(QIODevice::ReadOnly)) return {nullptr, "no se pudo cargar " + job.ref.path};
            const QByteArray bytes = file.readAll();
            if (bytes.isEmpty()) return {nullptr, "no se pudo cargar " + job.ref.path};
            // Pack files get their format from the file extension; user files below get it from
            // the media type the storage command reports.
            return prepareImageBytes(bytes, imageFormatForType(imageTypeForFile(job.ref.path)), job.keyWhite);
        }
        // The storage command is a plain function of the path, so the worker calls it directly.
        const StorageResult<AssetFile> read = host::readAsset(pathFromUtf8(job.ref.path));
        if (!read.ok) return {nullptr, read.error};
        return prepareImageBytes(read.value.bytes, imageFormatForType(read.value.mediaType), job.keyWhite);
    } catch (const std::exception& e) {
        return {nullptr, std::string("no se pudo preparar: ") + e.what()};
    } catch (...) {
        return {nullptr, "no se pudo preparar la imagen"};
    }
}

} // namespace

bool isNetworkLocation(const std::string& path) {
    if (path.rfind("\\\\", 0) == 0 || path.rfind("//", 0) == 0) return true;
    static const std::regex url("^[A-Za-z][A-Za-z0-9+.-]*://");
    return std::regex_search(path, url);
}

// Gives the first listed prefix that starts the bare file name: "pack/p2_farm_barn.png" gives
// "p2_farm_", while "p2_barn.png" matches nothing and gives an empty string. "crystal" and "pin"
// have no underscore, so "pine.png" falls under "pin".
std::string packPrefixGroup(const std::string& fileName) {
    static const char* const kPrefixes[] = {"p2_dungeon_", "p2_farm_", "p2_library_", "p_",     "rocks_",
                                            "cave_",       "stone_",   "magic_",      "house_", "coin_",
                                            "crystal",     "pin",      "suspension_"};
    const std::string name = lastComponent(fileName);
    for (const char* prefix : kPrefixes)
        if (name.rfind(prefix, 0) == 0) return prefix;
    return {};
}

struct AssetCatalog::Impl {
    // One preparation under way. The work future belongs to the pool and completes when the worker
    // returns; the promise and its future complete later, in finish(), once the catalogue has
    // stored the result.
    struct InFlight {
        std::uint64_t token = 0;
        QFuture<PreparationOutcome> work;
        std::shared_ptr<QPromise<PreparedImagePtr>> promise;
        QFuture<PreparedImagePtr> future;
        std::vector<std::function<void()>> waiters;
    };

    // One run of workers through a shared queue (the packs, or one added folder).
    struct Batch {
        // Keys not yet taken. Total and done count keys, while running counts the workers still
        // going.
        std::deque<std::string> queue;
        int total = 0;
        int done = 0;
        int running = 0;
        bool reportsProgress = false;
        std::function<void(int, int)> callback;
        std::shared_ptr<QPromise<void>> promise;
    };

    AssetCatalog* self = nullptr;
    std::vector<AssetEntry> entries;
    // Holds positions and not pointers, since the vector moves its elements when it grows.
    std::unordered_map<std::string, std::size_t> index;
    std::unordered_map<std::string, PreparedImagePtr> prepared;
    std::unordered_map<std::string, InFlight> inFlight;
    // The last failure for each key, kept until a later preparation succeeds. It does not block a
    // new attempt.
    std::unordered_map<std::string, std::string> errors;
    // Network paths named by a project, not read until addScanned() meets the same path in a
    // folder the user chose.
    std::unordered_set<std::string> heldBack;
    std::string demoRoot = kEmbeddedDemoRoot;
    LoadProgress progress;
    std::uint64_t nextToken = 1;
    QThreadPool pool;

    AssetEntry* find(const std::string& key) {
        auto it = index.find(key);
        return it == index.end() ? nullptr : &entries[it->second];
    }

    // The key must be new: emplace() keeps the old position on a duplicate, and the second entry
    // could not be found. The returned reference, like any pointer from find(), holds until the
    // next add().
    const AssetEntry& add(AssetEntry entry) {
        index.emplace(entry.key, entries.size());
        entries.push_back(std::move(entry));
        return entries.back();
    }

    // Starts (or joins) the preparation of `key`. Answers true when `done` will be called later,
    // false when the outcome is already known (prepared, failed to start, or held back).
    bool startOrJoin(const std::string& key, std::function<void()> done) {
        if (prepared.count(key)) return false;
        // A second request for a key joins the first, so the file is read once and both callers
        // are told. An empty callback joins without leaving a waiter.
        if (auto it = inFlight.find(key); it != inFlight.end()) {
            if (done) it->second.waiters.push_back(std::move(done));
            return true;
        }
        const AssetEntry* entry = find(key);
        if (!entry) {
            errors[key] = "no hay ningún asset " + key;
            return false;
        }
        // This check comes before any file access, so a held-back path is not contacted even when
        // a batch or ensure() asks for it.
        if (heldBack.count(key)) {
            errors[key] = "ruta de red: abre su carpeta para cargar " + entry->ref.path;
            return false;
        }
        InFlight flight;
        // A fresh number for each start lets finish() tell this preparation from an earlier or
        // later one of the same key.
        flight.token = nextToken++;
        flight.promise = std::make_shared<QPromise<PreparedImagePtr>>();
        flight.promise->start();
        flight.future = flight.promise->future();
        const PreparationJob job{entry->ref, entry->url, entry->meta.keyWhite.value_or(false)};
        const std::uint64_t token = flight.token;
        // The result is handed to the catalogue's thread, always queued; the catalogue waits for
        // its workers before it goes away, and pending hand-overs die with it.
        AssetCatalog* owner = self;
        flight.work = QtConcurrent::run(&pool, [job, owner, key, token] {
            PreparationOutcome outcome = runPreparation(job);
            QMetaObject::invokeMethod(
                owner, [owner, key, token, outcome] { owner->d->finish(key, token, outcome); },
                Qt::QueuedConnection);
            return outcome;
        });
        if (done) flight.waiters.push_back(std::move(done));
        // The worker may already be done by now, but its queued call cannot run until control
        // returns to the event loop, so finish() will find this record.
        inFlight.emplace(key, std::move(flight));
        return true;
    }

    // Reached from the event loop, or directly from prepareNow(). Whichever comes first stores the
    // outcome; the other finds the record gone, or a new one with another token, and leaves.
    void finish(const std::string& key, std::uint64_t token, const PreparationOutcome& outcome) {
        auto it = inFlight.find(key);
        if (it == inFlight.end() || it->second.token != token) return; // already stored by a blocking wait
        // Taken out of the map before anyone is told, so a slot or waiter that asks for a key
        // again sees finished state and can start new work.
        InFlight flight = std::move(it->second);
        inFlight.erase(it);
        if (outcome.image) {
            prepared[key] = outcome.image;
            errors.erase(key);
            if (AssetEntry* entry = find(key)) entry->thumb = thumbAddress(outcome.image->thumb);
        } else {
            errors[key] = outcome.error;
        }
        // A failure also completes the future, with a null image; the reason is then in
        // preparationError().
        flight.promise->addResult(outcome.image);
        flight.promise->finish();
        if (outcome.image) emit self->entryPrepared(QString::fromStdString(key));
        // Waiters run last, when the image or error is stored. For a batch, this is where its
        // worker moves on to the next key.
        for (auto& waiter : flight.waiters)
            waiter();
    }

    std::shared_ptr<Batch> startBatch(std::vector<std::string> keys, int workers, bool reportsProgress,
                                      std::function<void(int, int)> callback) {
        auto batch = std::make_shared<Batch>();
        batch->queue.assign(keys.begin(), keys.end());
        batch->total = int(keys.size());
        batch->reportsProgress = reportsProgress;
        batch->callback = std::move(callback);
        batch->promise = std::make_shared<QPromise<void>>();
        batch->promise->start();
        const int n = std::max(1, std::min(workers, batch->total));
        batch->running = batch->total == 0 ? 0 : n;
        // With no keys there is no worker to finish the promise, so it is done here.
        if (batch->total == 0) batch->promise->finish();
        for (int i = 0; i < batch->running; ++i)
            runWorker(batch);
        return batch;
    }

    // Counts failures as well as successes, so done can reach total even when images are missing.
    // The stored progress is updated first, so a listener that calls progress() reads the new
    // numbers.
    void countDone(Batch& batch) {
        ++batch.done;
        if (!batch.reportsProgress) return;
        progress = {batch.done, batch.total};
        emit self->progressChanged(batch.done, batch.total);
        if (batch.callback) batch.callback(batch.done, batch.total);
    }

    // One worker: take the next key, prepare it, count it, repeat. Failures are swallowed.
    void runWorker(const std::shared_ptr<Batch>& batch) {
        // A worker is a chain of callbacks on the catalogue's thread, not a thread. It loops over
        // keys whose outcome is already known, and stops at the first one that needs waiting; the
        // callback counts that key and resumes the chain. The callback's shared pointer keeps the
        // batch alive meanwhile.
        while (!batch->queue.empty()) {
            const std::string key = batch->queue.front();
            batch->queue.pop_front();
            const bool later = startOrJoin(key, [this, batch] {
                countDone(*batch);
                runWorker(batch);
            });
            if (later) return;
            countDone(*batch);
        }
        if (--batch->running == 0) batch->promise->finish();
    }
};

AssetCatalog::AssetCatalog(QObject* parent) : QObject(parent), d(std::make_unique<Impl>()) {
    d->self = this;
    // Room for the pack workers, a folder's workers and single requests at the same time.
    d->pool.setMaxThreadCount(std::max(kPackWorkers + kFolderWorkers + 2, QThread::idealThreadCount()));
}

AssetCatalog::~AssetCatalog() {
    // Workers post to this object through a raw pointer, so they must all have returned before its
    // members are destroyed.
    d->pool.waitForDone();
}

AssetCatalog& AssetCatalog::instance() {
    static AssetCatalog catalog;
    return catalog;
}

// A view of the live list: adding entries can move them, so copy what must be kept.
const std::vector<AssetEntry>& AssetCatalog::list() const {
    return d->entries;
}

// Entries already listed keep the address built from the old root; loadDemo() uses the new one for
// those it adds.
void AssetCatalog::setDemoRoot(const std::string& root) {
    d->demoRoot = root;
}
const std::string& AssetCatalog::demoRoot() const {
    return d->demoRoot;
}

const AssetEntry* AssetCatalog::get(const std::string& key) const {
    return d->find(key);
}

// Null covers unknown, failed and unfinished keys alike; preparing() and preparationError() tell
// them apart.
PreparedImagePtr AssetCatalog::loaded(const std::string& key) const {
    auto it = d->prepared.find(key);
    return it == d->prepared.end() ? nullptr : it->second;
}

const AssetEntry* AssetCatalog::findByFile(const std::string& fileName) const {
    // The slash makes the match cover whole names: "tree.png" finds "pack/tree.png" but not
    // "pack/bigtree.png". If two packs hold the same name, the earlier entry wins.
    const std::string suffix = "/" + fileName;
    for (const auto& e : d->entries) {
        if (e.ref.kind != "demo") continue;
        const std::string& p = e.ref.path;
        if (p == fileName ||
            (p.size() >= suffix.size() && p.compare(p.size() - suffix.size(), suffix.size(), suffix) == 0))
            return &e;
    }
    return nullptr;
}

LoadProgress AssetCatalog::progress() const {
    return d->progress;
}

// Lists the packs at once and prepares them afterwards, so the entries can be shown before any
// image is ready. A pack with a missing or malformed manifest is skipped and the others still
// load.
QFuture<void> AssetCatalog::loadDemo(std::function<void(int done, int total)> progress, int workers) {
    for (const auto& pack : kDemoPacks) {
        const std::string folder = pack.folder;
        QFile file(QString::fromStdString(d->demoRoot + folder + "/manifest.json"));
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QByteArray text = file.readAll();
        // The last argument turns parse exceptions off; bad text comes back as a discarded value.
        const Json manifest = Json::parse(text.constData(), text.constData() + text.size(), nullptr, false);
        if (manifest.is_discarded() || !manifest.is_object()) continue;
        auto items = manifest.find("items");
        if (items == manifest.end() || !items->is_array()) continue;
        for (const auto& item : *items) {
            if (!item.is_object()) continue;
            auto fileIt = item.find("file");
            if (fileIt == item.end() || !fileIt->is_string() || fileIt->get<std::string>().empty()) continue;
            const std::string fileName = fileIt->get<std::string>();
            AssetEntry entry;
            entry.ref = {"demo", folder + "/" + fileName};
            entry.key = entry.ref.key();
            // Keeps the first entry when a manifest repeats a file or the packs are loaded again.
            if (d->find(entry.key)) continue;
            auto nameIt = item.find("name");
            entry.name = nameIt != item.end() && nameIt->is_string() && !nameIt->get<std::string>().empty()
                             ? nameIt->get<std::string>()
                             : displayNameFromFile(stemOf(fileName));
            entry.url = d->demoRoot + entry.ref.path;
            // The thumbnail points at the full picture until finish() replaces it with the small
            // one.
            entry.thumb = entry.url;
            if (auto tags = item.find("tags"); tags != item.end() && tags->is_array())
                for (const auto& t : *tags)
                    if (t.is_string()) entry.tags.push_back(t.get<std::string>());
            // The manifest item is read as a side record. What it leaves out gets the pack
            // defaults: anchor in the middle, scale 0.5, no white keying.
            const AssetMeta side = parseSideRecord(item.dump());
            entry.meta.anchor = side.anchor.value_or(std::array<double, 2>{0.5, 0.5});
            entry.meta.scale = side.scale.value_or(0.5);
            entry.meta.keyWhite = side.keyWhite.value_or(false);
            entry.source = pack.source;
            d->add(std::move(entry));
        }
    }
    // Takes every entry in the list, including user files added earlier, so the total can exceed
    // the number of pack images.
    std::vector<std::string> keys;
    keys.reserve(d->entries.size());
    for (const auto& e : d->entries)
        keys.push_back(e.key);
    const int n = workers > 0 ? workers : kPackWorkers;
    d->progress = {0, int(keys.size())};
    auto batch = d->startBatch(std::move(keys), n, true, std::move(progress));
    return batch->promise->future();
}

const std::vector<AssetEntry>&
AssetCatalog::loadDemoBlocking(std::function<void(int done, int total)> progress, int workers) {
    QFuture<void> done = loadDemo(std::move(progress), workers);
    // Results arrive as queued calls on this thread, so blocking on the future would wait for
    // ever. Processing events lets them in, and other events too, so callers must expect re-entry.
    while (!done.isFinished())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return d->entries;
}

// Gives a ready future for a known outcome, null on failure, and otherwise the shared future of
// the running preparation. A key that failed before is tried again.
QFuture<PreparedImagePtr> AssetCatalog::ensure(const std::string& key) {
    if (auto image = loaded(key)) return QtFuture::makeReadyFuture(image);
    if (d->startOrJoin(key, {})) return d->inFlight.at(key).future;
    return QtFuture::makeReadyFuture(loaded(key));
}

// Blocks without running the event loop: it waits for the worker's own future and then does the
// queued call's job itself. The late call is turned away by its token.
PreparedImagePtr AssetCatalog::prepareNow(const std::string& key) {
    if (auto image = loaded(key)) return image;
    if (!d->startOrJoin(key, {})) return loaded(key);
    const Impl::InFlight& flight = d->inFlight.at(key);
    // The future and token are copied because finish() erases the record they come from.
    QFuture<PreparationOutcome> work = flight.work;
    const std::uint64_t token = flight.token;
    work.waitForFinished();
    d->finish(key, token, work.result());
    return loaded(key);
}

std::string AssetCatalog::preparationError(const std::string& key) const {
    auto it = d->errors.find(key);
    return it == d->errors.end() ? std::string() : it->second;
}

bool AssetCatalog::preparing(const std::string& key) const {
    return d->inFlight.count(key) > 0;
}

// Uses the prepared thumbnail if there is one, otherwise decodes the pack file at reduced size
// without storing it. User entries are added here without an address, so they give a null image
// until prepared.
QImage AssetCatalog::thumbnail(const std::string& key) const {
    if (auto image = loaded(key)) return QImage::fromData(image->thumb, "png");
    const AssetEntry* entry = d->find(key);
    if (!entry || entry->url.empty()) return {};
    QFile file(QString::fromStdString(entry->url));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return decodePicture(file.readAll(), imageFormatForType(imageTypeForFile(entry->url)), kThumbMaxSide);
}

// Adds the new files of a folder and prepares them in the background. The answer holds copies of
// the entries added now, taken before preparation; paths already known are left out of it.
std::vector<AssetEntry> AssetCatalog::addScanned(const std::vector<ScanHit>& hits,
                                                 const std::string& defaultTag) {
    std::vector<AssetEntry> added;
    std::vector<std::string> toPrepare;
    for (const ScanHit& hit : hits) {
        const AssetRef ref{"file", hit.path};
        const std::string key = ref.key();
        if (d->find(key)) {
            // A reference from a map that was held back because it lies on another machine: the
            // user has now chosen its folder, so it may be read.
            if (d->heldBack.erase(key) && !loaded(key)) toPrepare.push_back(key);
            continue;
        }
        AssetEntry entry;
        entry.ref = ref;
        entry.key = key;
        // The side record's name and tags win. Without them the name comes from the file and the
        // default tag is used; an existing but empty tag list stays empty.
        entry.meta = hit.meta ? parseSideRecord(*hit.meta) : AssetMeta{};
        entry.name =
            entry.meta.name && !entry.meta.name->empty() ? *entry.meta.name : displayNameFromFile(hit.name);
        if (entry.name.empty()) entry.name = "objeto";
        entry.tags = entry.meta.tags ? *entry.meta.tags : std::vector<std::string>{defaultTag};
        entry.source = "user";
        added.push_back(d->add(std::move(entry)));
        toPrepare.push_back(key);
    }
    if (!toPrepare.empty()) d->startBatch(std::move(toPrepare), kFolderWorkers, false, {});
    return added;
}

const AssetEntry* AssetCatalog::registerProjectRef(const AssetRef& ref, const std::string& name) {
    // Pack images are matched by bare file name, so a map still finds one that has moved to
    // another pack folder. The answer is null when no listed pack has it.
    if (ref.kind == "demo") return findByFile(lastComponent(ref.path));
    const std::string key = ref.key();
    if (const AssetEntry* existing = d->find(key)) return existing;
    AssetEntry entry;
    entry.ref = ref;
    entry.key = key;
    entry.name = !name.empty() ? name : displayNameFromFile(stemOf(ref.path));
    if (entry.name.empty()) entry.name = "objeto";
    entry.tags = {"proyecto"};
    entry.source = "user";
    d->add(std::move(entry));
    // A map can name any path, so opening it must not by itself reach another machine; a local
    // file starts preparing at once.
    if (isNetworkLocation(ref.path))
        d->heldBack.insert(key);
    else
        d->startOrJoin(key, {});
    // Looked up again by key, and null-free here because the entry was just added; the pointer
    // lasts until the next addition.
    return d->find(key);
}

} // namespace kalidora
