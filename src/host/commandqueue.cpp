#include "host/storagecommands.h"

#include <QThreadPool>

namespace kalidora::host {

namespace {

// One worker thread: commands run one at a time, in the order they arrive, off the interface
// thread. Destroying the pool at exit waits for the commands already queued (the last autosave).
struct StorageThread : QThreadPool {
    StorageThread() { setMaxThreadCount(1); }
};

QThreadPool& storageThread() {
    static StorageThread pool;
    return pool;
}

} // namespace

void runOnStorageThread(std::function<void()> task) {
    storageThread().start(std::move(task));
}

} // namespace kalidora::host
