// libFuzzer target: any text given to the map reader is read or refused with KalidoraError, and
// what is read saves and reads back. Any other exception, a crash or a leak is a finding.
#include <cstddef>
#include <cstdint>
#include <string>

#include "document/mapfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const kalidora::ParsedMap map = kalidora::parseMap(text);
        kalidora::parseMap(kalidora::serializeMap(map.doc, map.name));
    } catch (const kalidora::KalidoraError&) {
    }
    return 0;
}
