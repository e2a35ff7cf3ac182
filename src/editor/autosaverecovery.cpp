/*
 * Reads the autosave slot into one of three states, and renames an unreadable slot file out of the
 * way. Both functions ask autosaveSlotPath where the file lies. Failures come back as values: a
 * state with its text, or an empty result with the reason, with file system errors collected in an
 * error_code.
 */
#include "editor/autosaverecovery.h"

#include <QDateTime>

#include <filesystem>
#include <system_error>

#include "host/filehandle.h"
#include "host/storagecommands.h"

namespace kalidora {

namespace fs = std::filesystem;

AutosaveSlot readAutosaveSlot() {
    const auto r = host::autosaveRead();
    AutosaveSlot slot;
    if (!r.ok) {
        // The slot exists but cannot be read (not text, unreadable file): it must not be lost.
        std::string error;
        const auto path = autosaveSlotPath(&error);
        std::error_code ec;
        // A failed read with no file behind it stays Empty, since there is nothing to lose.
        if (path && fs::exists(pathFromUtf8(*path), ec)) {
            slot.state = AutosaveSlot::State::Unreadable;
            slot.error = r.error;
        }
        return slot;
    }
    // A successful read without a value also leaves the state Empty.
    if (r.value) {
        slot.state = AutosaveSlot::State::Text;
        slot.text = *r.value;
    }
    return slot;
}

std::string unreadableAutosaveName(long long msecsSinceEpoch) {
    const QString date =
        QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch).toString(QStringLiteral("yyyyMMdd-HHmmss"));
    return "autosave-unreadable-" + date.toStdString() + ".kmap";
}

std::optional<std::string> setAsideAutosave(long long msecsSinceEpoch, std::string* error) {
    auto fail = [error](std::string why) -> std::optional<std::string> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    std::string why;
    const auto slotText = autosaveSlotPath(&why);
    if (!slotText) return fail(why);
    const fs::path slot = pathFromUtf8(*slotText);
    const std::string name = unreadableAutosaveName(msecsSinceEpoch);
    // Cuts the five characters of ".kmap", so that a number can go before the extension, as in
    // "-2.kmap".
    const std::string stem = name.substr(0, name.size() - 5);
    fs::path target = slot.parent_path() / pathFromUtf8(name);
    std::error_code ec;
    for (int n = 2; fs::exists(target, ec) && n < 1000; ++n)
        target = slot.parent_path() / pathFromUtf8(stem + "-" + std::to_string(n) + ".kmap");
    // A rename in the same folder moves the bytes as they are, whatever they hold.
    fs::rename(slot, target, ec);
    if (ec) return fail(ec.message());
    return pathToUtf8(target);
}

} // namespace kalidora
