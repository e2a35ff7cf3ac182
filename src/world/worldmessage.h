#pragma once
// A user-visible text of the world operations: its Spanish translation key and the values of its
// "{name}" placeholders, so the interface can translate it before filling them in.

#include <string>
#include <utility>
#include <vector>

#include "base/error.h"

namespace kalidora {

using MessageValues = std::vector<std::pair<std::string, std::string>>;

// Each "{name}" of the text replaced by its value; placeholders without a value stay.
std::string fillPlaceholders(const std::string& text, const MessageValues& values);

struct WorldMessage {
    std::string key;
    MessageValues values;
    // The Spanish text with its values.
    std::string text() const { return fillPlaceholders(key, values); }
    bool operator==(const WorldMessage&) const = default;
};

// A world that cannot be read or opened; what() is the Spanish text, `message` its key and values.
class WorldError : public KalidoraError {
public:
    explicit WorldError(WorldMessage message) : KalidoraError(message.text()), message_(std::move(message)) {}
    const WorldMessage& message() const { return message_; }

private:
    WorldMessage message_;
};

} // namespace kalidora
