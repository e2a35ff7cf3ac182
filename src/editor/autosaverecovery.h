#pragma once
// Reading the autosave slot at start-up, and setting an unreadable one aside so that the first
// new autosave cannot overwrite whatever it still holds.

#include <optional>
#include <string>

namespace kalidora {

struct AutosaveSlot {
    enum class State { Empty, Text, Unreadable };
    State state = State::Empty;
    std::string text;
    std::string error; // why it could not be read
};

// Runs the "autosave_read" command and tells an empty slot from one that cannot be read.
AutosaveSlot readAutosaveSlot();

// The name the slot gets when it is set aside: "autosave-unreadable-{date}.kmap" with the local
// date and time as yyyyMMdd-HHmmss (no characters that a file system refuses).
std::string unreadableAutosaveName(long long msecsSinceEpoch);

// Moves the slot's file, byte for byte, beside itself under that name (numbered when taken).
// Answers the new path, or nothing with the reason.
std::optional<std::string> setAsideAutosave(long long msecsSinceEpoch, std::string* error = nullptr);

} // namespace kalidora
