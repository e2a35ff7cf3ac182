// libFuzzer target: any bytes given to the canonical ZIP reader are read or refused with a message,
// and what is read writes back to the very same bytes. Any other exception, a crash, a read out
// of bounds or a leak is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "base/error.h"
#include "export/zipreader.h"
#include "export/zipwriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView archive(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        const auto entries = kalidora::readCanonicalZip(archive);
        if (kalidora::writeZip(entries) != archive) std::abort();
    } catch (const kalidora::KalidoraError&) {
    }
    return 0;
}
