/*
 * Turns a QImage into the bytes of a PNG file, held in a string. Pixels are first brought to four
 * bytes each, then every row is filtered and stored behind its filter number. The filtered rows
 * are deflated as one block and wrapped, between header and end marker, in checksummed chunks.
 */
#include "pngwriter.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <zlib.h>

#include "base/zlibstream.h"

namespace kalidora::packart {

namespace {

// Most significant byte first, as PNG requires: 258 becomes 0, 0, 1, 2.
void put32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(char((v >> shift) & 0xff));
}

// The length counts the data alone, while the checksum covers type and data. The type must have
// four characters.
void chunk(std::string& out, const char* type, const std::string& data) {
    put32(out, std::uint32_t(data.size()));
    const std::string body = std::string(type, 4) + data;
    out += body;
    put32(out, std::uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
}

// Picks the neighbour closest to a + b - c, ties going to a, then b. With 10, 20, 15 the estimate
// is 15, so c wins.
int paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

} // namespace

std::string encodeRgbaPng(const QImage& source) {
    QImage image = source.convertToFormat(QImage::Format_RGBA8888);
    const int w = image.width(), h = image.height(), stride = w * 4;
    // Invisible pixels carry no colour, so they compress to nothing.
    for (int y = 0; y < h; ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < w; ++x)
            if (row[x * 4 + 3] == 0) row[x * 4] = row[x * 4 + 1] = row[x * 4 + 2] = 0;
    }
    std::vector<std::uint8_t> raw;
    raw.reserve(std::size_t(h) * (stride + 1));
    std::vector<std::uint8_t> zero(stride, 0), candidate(stride), best(stride);
    for (int y = 0; y < h; ++y) {
        const uchar* cur = image.constScanLine(y);
        const uchar* up = y > 0 ? image.constScanLine(y - 1) : zero.data();
        long bestScore = -1;
        int bestFilter = 0;
        for (int f = 0; f < 5; ++f) {
            long score = 0;
            for (int i = 0; i < stride; ++i) {
                // Four bytes back is the same channel of the previous pixel; neighbours outside
                // the image count as 0.
                const int a = i >= 4 ? cur[i - 4] : 0, b = up[i], c = i >= 4 ? up[i - 4] : 0;
                int pred = 0;
                switch (f) {
                case 1: pred = a; break;
                case 2: pred = b; break;
                case 3: pred = (a + b) / 2; break;
                case 4: pred = paeth(a, b, c); break;
                default: break;
                }
                // Wraps modulo 256, which a decoder undoes: 3 - 5 is stored as 254 and scores 2.
                const std::uint8_t v = std::uint8_t(cur[i] - pred);
                candidate[i] = v;
                score += v < 128 ? v : 256 - v;
            }
            // On a tie the lower filter number stays.
            if (bestScore < 0 || score < bestScore) {
                bestScore = score;
                bestFilter = f;
                best = candidate;
            }
        }
        raw.push_back(std::uint8_t(bestFilter));
        raw.insert(raw.end(), best.begin(), best.end());
    }
    std::string out("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    put32(header, std::uint32_t(w));
    put32(header, std::uint32_t(h));
    // The explicit length keeps the zero bytes, which would otherwise end the string.
    header += std::string("\x08\x06\x00\x00\x00", 5); // 8-bit RGBA, no interlace
    chunk(out, "IHDR", header);
    chunk(out, "IDAT", zlibDeflate(raw.data(), raw.size(), 9));
    chunk(out, "IEND", "");
    return out;
}

} // namespace kalidora::packart
