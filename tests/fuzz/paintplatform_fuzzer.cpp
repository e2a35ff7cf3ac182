// libFuzzer target: every platform level of a world that the reader accepts is painted, or refused
// with KalidoraError (a picture too large). Any other exception, a crash, a leak or undefined
// behaviour (UBSan) is a finding.
#include <cstddef>
#include <cstdint>
#include <string>

#include "sceneart/platformpainter.h"
#include "world/worldfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    kalidora::ParsedWorld world;
    try {
        world = kalidora::parseWorld(text);
    } catch (const kalidora::KalidoraError&) {
        return 0;
    }
    for (const kalidora::Scene& scene : world.project.scenes) {
        if (!scene.platform) continue;
        try {
            kalidora::renderPlatformScene(*scene.platform);
        } catch (const kalidora::KalidoraError&) {
        }
    }
    return 0;
}
