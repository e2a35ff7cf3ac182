// libFuzzer target: any text given to the world reader is read or refused with KalidoraError, and
// what is read saves and reads back. Any other exception, a crash or a leak is a finding.
#include <cstddef>
#include <cstdint>
#include <string>

#include "document/mapfile.h"
#include "world/worldfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const kalidora::ParsedWorld world = kalidora::parseWorld(text);
        kalidora::parseWorld(kalidora::serializeWorld(world.project, world.sceneId, world.openSceneIds));
    } catch (const kalidora::KalidoraError&) {
    }
    return 0;
}
