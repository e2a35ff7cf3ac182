#include "host/storagecommands.h"

#include <QPromise>
#include <QThreadPool>

#include <memory>

namespace kalidora {

namespace {

// One worker thread: commands run one at a time, in the order they arrive, off the interface
// thread. Destroying the pool at exit waits for the commands already queued (the last autosave).
struct CommandThread : QThreadPool {
    CommandThread() { setMaxThreadCount(1); }
};

QThreadPool& commandThread() {
    static CommandThread pool;
    return pool;
}

} // namespace

QFuture<CommandResult> submitHostCommand(std::string name, Json args) {
    // A promise rather than QtConcurrent::run: waiting on a QtConcurrent future runs a still-queued
    // task on the waiting thread, which would overtake earlier commands and block the interface.
    auto promise = std::make_shared<QPromise<CommandResult>>();
    QFuture<CommandResult> future = promise->future();
    promise->start();
    commandThread().start([promise, name = std::move(name), args = std::move(args)] {
        promise->addResult(runHostCommand(name, args));
        promise->finish();
    });
    return future;
}

} // namespace kalidora
