/*
 * Encodes an image as PNG on several threads, and finds text chunks in an existing PNG. encodePng
 * splits the rows into bands; workers draw band numbers from a shared atomic counter, and
 * encodeBand converts, filters and deflates each one into its own Band, so no lock is needed.
 * After all workers have finished, the calling thread writes the bands in row order between one
 * zlib header and one combined checksum, which makes them a single stream. readPngText works
 * independently of this, walking the chunks until a keyword matches.
 */
#include "render/surface/pngwriter.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include <zlib.h>

#include "base/base64.h"
#include "base/zlibstream.h"

namespace kalidora {

namespace {

// Deflate matches reach back at most this far, so a band needs no more earlier bytes than this for
// priming.
constexpr std::size_t kWindow = 32768;

// PNG integers are big-endian: 0x01020304 is written as 01 02 03 04.
void putU32(std::string& out, std::uint32_t v) {
    out.push_back(static_cast<char>(v >> 24));
    out.push_back(static_cast<char>(v >> 16));
    out.push_back(static_cast<char>(v >> 8));
    out.push_back(static_cast<char>(v));
}

// The checksum covers the type and the data but not the length field. zlib takes the count as a
// 32-bit value, hence the slices of at most 1 GiB.
std::uint32_t chunkCrc(const char type[4], const char* data, std::size_t size) {
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
    while (size > 0) {
        const uInt n = static_cast<uInt>(std::min<std::size_t>(size, 1u << 30));
        crc = crc32(crc, reinterpret_cast<const Bytef*>(data), n);
        data += n;
        size -= n;
    }
    return static_cast<std::uint32_t>(crc);
}

// Takes a ready checksum so that the workers can compute it for their bands; it must belong to
// exactly this type and data.
void putChunk(std::string& out, const char type[4], const char* data, std::size_t size, std::uint32_t crc) {
    putU32(out, static_cast<std::uint32_t>(size));
    out.append(type, 4);
    out.append(data, size);
    putU32(out, crc);
}

void putChunk(std::string& out, const char type[4], const std::string& data) {
    putChunk(out, type, data.data(), data.size(), chunkCrc(type, data.data(), data.size()));
}

// 1 to 79 printable ASCII characters, no space at either end and no two spaces in a row.
bool isPngKeyword(std::string_view k) {
    if (k.empty() || k.size() > 79 || k.front() == ' ' || k.back() == ' ' || k.find("  ") != k.npos)
        return false;
    return std::all_of(k.begin(), k.end(), [](char c) { return c >= 32 && c <= 126; });
}

// Reads four big-endian bytes, which the caller must have checked are there. Going through
// unsigned char prevents sign extension of bytes from 0x80 up.
std::uint32_t getU32(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return (std::uint32_t(b[0]) << 24) | (b[1] << 16) | (b[2] << 8) | b[3];
}

// The Paeth predictor without branches, so the row loops vectorise; ties go to a, then b.
inline int paeth(int a, int b, int c) {
    // These are the distances from a + b - c to a, b and c. With a = 10, b = 20, c = 12 the
    // estimate is 18 and the distances are 8, 2 and 6, so b is returned.
    const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
    const int ab = pa <= pb ? a : b;
    const int pab = pa <= pb ? pa : pb;
    return pab <= pc ? ab : c;
}

// The row loops run in blocks of a fixed length over unaliased pointers so that compilers
// vectorise them even at moderate optimisation levels; the residue sums use 32-bit lanes.
constexpr std::size_t kBlock = 32;

// Calls op for each index in [from, n), full blocks first and the remainder singly. From 4 to 104
// that is three blocks, 4 to 99, then four single calls; nothing runs when n is not above from.
template <typename Op> inline void forBytes(std::size_t from, std::size_t n, Op op) {
    std::size_t i = from;
    for (; i + kBlock <= n; i += kBlock)
        for (std::size_t j = 0; j < kBlock; ++j)
            op(i + j);
    for (; i < n; ++i)
        op(i);
}

// Filters one row into out (n bytes, without the type byte). prev is null on the first row.
template <int Bpp>
void applyFilter(int type, const std::uint8_t* __restrict row, const std::uint8_t* __restrict prev,
                 std::uint8_t* __restrict out, std::size_t n) {
    // The first Bpp bytes have no pixel to their left, which PNG counts as zero, so they are
    // handled apart. Differences wrap modulo 256 (5 - 10 is stored as 251), and the decoder's
    // addition wraps back. Types 2 to 4 read prev, so it must not be null for them.
    const std::size_t head = std::min<std::size_t>(Bpp, n);
    switch (type) {
    case 0:
        std::memcpy(out, row, n);
        break;
    case 1:
        for (std::size_t i = 0; i < head; ++i)
            out[i] = row[i];
        forBytes(Bpp, n, [&](std::size_t i) { out[i] = static_cast<std::uint8_t>(row[i] - row[i - Bpp]); });
        break;
    case 2:
        forBytes(0, n, [&](std::size_t i) { out[i] = static_cast<std::uint8_t>(row[i] - prev[i]); });
        break;
    case 3:
        for (std::size_t i = 0; i < head; ++i)
            out[i] = static_cast<std::uint8_t>(row[i] - (prev[i] >> 1));
        forBytes(Bpp, n, [&](std::size_t i) {
            out[i] = static_cast<std::uint8_t>(row[i] - ((row[i - Bpp] + prev[i]) >> 1));
        });
        break;
    case 4:
        // With a and c both zero the Paeth distances are b, 0 and b, so the predictor is simply
        // the byte above.
        for (std::size_t i = 0; i < head; ++i)
            out[i] = static_cast<std::uint8_t>(row[i] - prev[i]);
        forBytes(Bpp, n, [&](std::size_t i) {
            out[i] = static_cast<std::uint8_t>(row[i] - paeth(row[i - Bpp], prev[i], prev[i - Bpp]));
        });
        break;
    }
}

// Measures the wrapped byte as a signed value: -3 becomes 253 and counts as 3, and the largest
// result is 128.
inline std::uint32_t absResidue(int v) {
    const int b = v & 0xFF;
    return static_cast<std::uint32_t>(b < 128 ? b : 256 - b);
}

// Adds up the magnitudes of the bytes applyFilter would write, without writing them. The
// predictors here must stay the same as there, or Adaptive would choose by the wrong figures.
template <int Bpp>
std::uint64_t residue(int type, const std::uint8_t* __restrict row, const std::uint8_t* __restrict prev,
                      std::size_t n) {
    std::uint64_t total = 0;
    std::uint32_t sum = 0;
    const std::size_t head = std::min<std::size_t>(Bpp, n);
    // Flushed per block so the 32-bit sum cannot overflow on long rows.
    const auto run = [&](auto op) {
        std::size_t i = Bpp;
        for (; i + kBlock <= n; i += kBlock) {
            std::uint32_t block = 0;
            for (std::size_t j = 0; j < kBlock; ++j)
                block += op(i + j);
            sum += block;
            // A block adds at most 32 × 128 = 4096, so a sum tested against 2^30 after each block
            // stays far below 2^32.
            if (sum > (1u << 30)) total += sum, sum = 0;
        }
        for (; i < n; ++i)
            sum += op(i);
    };
    switch (type) {
    case 1:
        for (std::size_t i = 0; i < head; ++i)
            sum += absResidue(row[i]);
        run([&](std::size_t i) { return absResidue(row[i] - row[i - Bpp]); });
        break;
    case 2:
        for (std::size_t i = 0; i < head; ++i)
            sum += absResidue(row[i] - prev[i]);
        run([&](std::size_t i) { return absResidue(row[i] - prev[i]); });
        break;
    case 3:
        for (std::size_t i = 0; i < head; ++i)
            sum += absResidue(row[i] - (prev[i] >> 1));
        run([&](std::size_t i) { return absResidue(row[i] - ((row[i - Bpp] + prev[i]) >> 1)); });
        break;
    case 4:
        for (std::size_t i = 0; i < head; ++i)
            sum += absResidue(row[i] - prev[i]);
        run([&](std::size_t i) { return absResidue(row[i] - paeth(row[i - Bpp], prev[i], prev[i - Bpp])); });
        break;
    default:
        for (std::size_t i = 0; i < n; ++i)
            sum += absResidue(row[i]);
    }
    return total + sum;
}

// Writes the type byte and the filtered row.
template <int Bpp>
void filterRow(PngOptions::Filter choice, const std::uint8_t* row, const std::uint8_t* prev,
               std::uint8_t* out, std::size_t n) {
    int type = 0;
    switch (choice) {
    case PngOptions::Filter::None:
        type = 0;
        break;
    case PngOptions::Filter::Sub:
        type = 1;
        break;
    case PngOptions::Filter::Up:
        // The first row of the image has no row above, so the types that need one fall back to
        // Sub.
        type = prev ? 2 : 1;
        break;
    case PngOptions::Filter::Average:
        type = prev ? 3 : 1;
        break;
    case PngOptions::Filter::Paeth:
        type = prev ? 4 : 1;
        break;
    case PngOptions::Filter::Adaptive: {
        // Sub, Up and Paeth cover smooth, vertical and textured rows; the smallest sum of
        // absolute residues is the usual cheap predictor of the smallest output.
        type = 1;
        // Types 2, 3 and 4 must be strictly better to replace Sub or each other, so a tie goes to
        // the lower number. Without a row above, Sub stands.
        if (prev) {
            std::uint64_t best = residue<Bpp>(1, row, prev, n);
            for (int t : {2, 3, 4}) {
                const std::uint64_t s = residue<Bpp>(t, row, prev, n);
                if (s < best) best = s, type = t;
            }
        }
        break;
    }
    }
    out[0] = static_cast<std::uint8_t>(type);
    applyFilter<Bpp>(type, row, prev, out + 1, n);
}

// Rows [firstRow, endRow) and their encoded result. One worker fills it, and the calling thread
// reads it only after the joins.
struct Band {
    int firstRow = 0;
    int endRow = 0;
    // Raw deflate data without zlib header or checksum, ending on a byte boundary so that the next
    // band can follow directly.
    std::string deflated;
    uLong adler = 1;
    // Count of filtered bytes before compression, which adler32_combine needs to append this
    // band's checksum.
    std::size_t rawSize = 0;
    std::uint32_t crc = 0;
    bool ok = true;
};

// Settings shared by the workers, which only read them. The image pointer refers to a local of
// encodePng, so the workers must be joined before that function returns.
struct Job {
    const QImage* image = nullptr;
    QImage::Format target = QImage::Format_RGBA8888;
    int bpp = 4;
    std::size_t rowBytes = 0;
    PngOptions options;
    int bandCount = 0;
};

// Converts rows [r0, r1) of the source to straight RGB(A) bytes.
QImage convertRows(const Job& job, int r0, int r1) {
    const QImage& src = *job.image;
    // Wraps the source rows without copying them, so only the requested rows are converted. The
    // source pixels must outlive the result, which can still share them when the format already
    // matches.
    const QImage view(src.constScanLine(r0), src.width(), r1 - r0, src.bytesPerLine(), src.format());
    return view.convertToFormat(job.target);
}

void encodeBand(const Job& job, Band& band, bool last) {
    const std::size_t n = job.rowBytes;
    const std::size_t stride = n + 1;
    // Rows before the band whose filtered bytes prime the window, exactly as the previous band
    // produced them.
    const int primeRows =
        band.firstRow == 0 ? 0
                           : std::min<int>(band.firstRow, static_cast<int>((kWindow + stride - 1) / stride));
    // Whole rows are filtered again until they fill the window. At 1000 RGBA pixels the stride is
    // 4001, so 9 rows (36009 bytes) are taken, or fewer if the band starts nearer the top.
    const int filterStart = band.firstRow - primeRows;
    // One further row is converted because the first refiltered row needs its predecessor;
    // otherwise its filter choice and bytes could differ from those the previous band emitted.
    const int convertStart = std::max(0, filterStart - 1);
    const QImage rows = convertRows(job, convertStart, band.endRow);
    if (rows.isNull()) {
        band.ok = false;
        return;
    }
    std::vector<std::uint8_t> filtered(static_cast<std::size_t>(band.endRow - filterStart) * stride);
    for (int y = filterStart; y < band.endRow; ++y) {
        const std::uint8_t* row = rows.constScanLine(y - convertStart);
        // Null only for the first row of the image, not of each band: filtering continues across
        // band borders.
        const std::uint8_t* prev = y > 0 ? rows.constScanLine(y - 1 - convertStart) : nullptr;
        std::uint8_t* out = filtered.data() + static_cast<std::size_t>(y - filterStart) * stride;
        if (job.bpp == 4)
            filterRow<4>(job.options.filter, row, prev, out, n);
        else
            filterRow<3>(job.options.filter, row, prev, out, n);
    }
    const std::size_t primeBytes = static_cast<std::size_t>(primeRows) * stride;
    const std::uint8_t* data = filtered.data() + primeBytes;
    const std::size_t size = filtered.size() - primeBytes;

    z_stream zs{};
    // Negative window bits ask for raw deflate, since encodePng writes the zlib header and
    // checksum once for all bands.
    if (deflateInit2(&zs, std::clamp(job.options.level, 0, 9), Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        band.ok = false;
        return;
    }
    if (primeBytes > 0) {
        // The dictionary is the tail nearest the band, the same bytes a decoder has in its window
        // by then. It must be set before the first deflate call.
        const std::size_t dict = std::min(primeBytes, kWindow);
        deflateSetDictionary(&zs, filtered.data() + primeBytes - dict, static_cast<uInt>(dict));
    }
    band.deflated.resize(deflateBound(&zs, static_cast<uLong>(size)) + 16);
    zs.next_in = const_cast<Bytef*>(data);
    zs.next_out = reinterpret_cast<Bytef*>(band.deflated.data());
    std::size_t left = size;
    int rc = Z_OK;
    // A sync flush ends on a byte boundary without marking a final block, so another band can
    // follow. Only the last band may finish the stream, or decoders would stop early.
    const int flush = last ? Z_FINISH : Z_SYNC_FLUSH;
    do {
        const uInt chunk = static_cast<uInt>(std::min<std::size_t>(left, 1u << 30));
        zs.avail_in = chunk;
        left -= chunk;
        zs.avail_out =
            static_cast<uInt>(std::min<std::size_t>(band.deflated.size() - zs.total_out, 1u << 30));
        rc = deflate(&zs, left == 0 ? flush : Z_NO_FLUSH);
    } while (left > 0 && (rc == Z_OK || rc == Z_BUF_ERROR));
    // A sync flush is known to be complete only when output room is left over; the last band must
    // instead have reached the end of its stream.
    band.ok = last ? rc == Z_STREAM_END : (rc == Z_OK && zs.avail_out > 0);
    band.deflated.resize(zs.total_out);
    deflateEnd(&zs);

    band.rawSize = size;
    // Covers this band's own filtered bytes and leaves out the priming rows, which the previous
    // band has already counted.
    band.adler = adler32_z(1, data, size);
    band.crc = chunkCrc("IDAT", band.deflated.data(), band.deflated.size());
}

bool isOpaque(const QImage& image) {
    if (!image.hasAlphaChannel()) return true;
    const QImage::Format f = image.format();
    const bool argb32 = f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied;
    const bool rgba8888 = f == QImage::Format_RGBA8888 || f == QImage::Format_RGBA8888_Premultiplied;
    if (!argb32 && !rgba8888) return false; // other alpha formats: keep the alpha channel
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        // The ARGB32 formats keep alpha in the top bits of a native 32-bit value, while the
        // RGBA8888 formats fix the byte order, so alpha is the fourth byte on any machine.
        if (argb32) {
            for (int x = 0; x < image.width(); ++x)
                if ((line[x] >> 24) != 0xFF) return false;
        } else {
            const auto* bytes = image.constScanLine(y);
            for (int x = 0; x < image.width(); ++x)
                if (bytes[x * 4 + 3] != 0xFF) return false;
        }
    }
    return true;
}

} // namespace

QByteArray encodePng(const QImage& input, const PngOptions& options) {
    if (input.isNull() || input.width() <= 0 || input.height() <= 0) return {};
    QImage image = input;
    // Palette and sub-byte images are expanded first, which also gives isOpaque a 32-bit format
    // whose alpha it can scan.
    if (image.depth() < 8 || image.format() == QImage::Format_Indexed8)
        image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull()) return {};

    Job job;
    job.image = &image;
    job.options = options;
    // An opaque image loses its alpha channel, a quarter of the raw pixel bytes, unless the
    // options keep it.
    const bool alpha = options.keepAlpha || !isOpaque(image);
    job.target = alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888;
    job.bpp = alpha ? 4 : 3;
    job.rowBytes = static_cast<std::size_t>(image.width()) * job.bpp;
    const std::size_t stride = job.rowBytes + 1;

    // Bands of about 1 MiB: large enough that priming costs little, small enough to share out.
    const int h = image.height();
    // At 1000 RGB pixels the stride is 3001, giving 349 rows a band; a height of 1000 then makes
    // bands of 349, 349 and 302. Very wide images still get 16 rows, and the inner max keeps the
    // clamp bounds in order for images lower than that.
    const int bandRows = std::clamp(static_cast<int>((1u << 20) / stride), 16, std::max(16, h));
    job.bandCount = (h + bandRows - 1) / bandRows;
    std::vector<Band> bands(static_cast<std::size_t>(job.bandCount));
    for (int b = 0; b < job.bandCount; ++b) {
        bands[b].firstRow = b * bandRows;
        bands[b].endRow = std::min(h, (b + 1) * bandRows);
    }

    // hardware_concurrency may return 0 when the count is unknown; the clamp turns that into one
    // thread.
    int threads = options.threads > 0
                      ? options.threads
                      : std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
    threads = std::min(threads, job.bandCount);
    std::atomic<int> nextBand{0};
    auto work = [&] {
        // Each increment hands out a different number, so no band is encoded twice. The last band
        // is known by its index, not by which worker finishes last.
        for (int b = nextBand++; b < job.bandCount; b = nextBand++)
            encodeBand(job, bands[b], b == job.bandCount - 1);
    };
    if (threads <= 1) {
        work();
    } else {
        std::vector<std::thread> pool;
        pool.reserve(threads - 1);
        // Counts from 1 because the calling thread takes bands too.
        for (int t = 1; t < threads; ++t)
            pool.emplace_back(work);
        work();
        for (auto& t : pool)
            t.join();
    }

    std::size_t total = 64;
    for (const Band& band : bands) {
        // One failed band spoils the joined stream, so the whole result is empty.
        if (!band.ok) return {};
        // The 12 bytes are the chunk's length, type and checksum; the 17 for a text add the five
        // zero bytes written after its keyword.
        total += band.deflated.size() + 12;
    }
    std::string out;
    for (const auto& [keyword, text] : options.text)
        total += keyword.size() + text.size() + 17;
    out.reserve(total);
    out.append("\x89PNG\r\n\x1a\n", 8);
    std::string ihdr;
    putU32(ihdr, static_cast<std::uint32_t>(image.width()));
    putU32(ihdr, static_cast<std::uint32_t>(h));
    ihdr.push_back(8);                     // bit depth
    ihdr.push_back(alpha ? 6 : 2);         // colour type: RGBA or RGB
    ihdr.append(std::string("\0\0\0", 3)); // deflate, adaptive filtering, no interlace
    putChunk(out, "IHDR", ihdr);
    // Entries with an unfit keyword are left out silently. The five zero bytes end the keyword,
    // give compression flag and method, and close an empty language tag and translated keyword.
    // iTXt text is defined as UTF-8, and it is written here unchanged.
    for (const auto& [keyword, text] : options.text)
        if (isPngKeyword(keyword))
            putChunk(out, "iTXt", keyword + std::string("\0\0\0\0\0", 5) + text); // uncompressed, no language

    // The zlib header, the bands and the checksum, each in its own IDAT chunk: decoders join them.
    const int level = std::clamp(options.level, 0, 9);
    const std::uint8_t flevel = level <= 1 ? 0 : level <= 5 ? 1 : level == 6 ? 2 : 3;
    std::uint16_t header = static_cast<std::uint16_t>((0x78 << 8) | (flevel << 6));
    // The two header bytes, read as one number, must be a multiple of 31. Level 6 gives 0x7880,
    // which leaves 3, so 28 is added to make 0x789C.
    header = static_cast<std::uint16_t>(header + (31 - header % 31) % 31);
    putChunk(out, "IDAT", std::string{static_cast<char>(header >> 8), static_cast<char>(header & 0xFF)});
    uLong adler = 1;
    for (const Band& band : bands) {
        putChunk(out, "IDAT", band.deflated.data(), band.deflated.size(), band.crc);
        // Combining depends on order: the bands must be appended from first to last, each with its
        // own length.
        adler = adler32_combine(adler, band.adler, static_cast<z_off_t>(band.rawSize));
    }
    std::string trailer;
    putU32(trailer, static_cast<std::uint32_t>(adler));
    putChunk(out, "IDAT", trailer);
    putChunk(out, "IEND", std::string());
    return QByteArray(out.data(), static_cast<qsizetype>(out.size()));
}

std::optional<std::string> readPngText(QByteArrayView png, std::string_view keyword) {
    const char* bytes = png.data();
    const auto size = static_cast<std::size_t>(png.size());
    if (size < 8 || std::memcmp(bytes, "\x89PNG\r\n\x1a\n", 8) != 0) return std::nullopt;
    // Twelve bytes are the smallest chunk. The offset never passes the size, so the unsigned
    // subtraction cannot wrap.
    for (std::size_t at = 8; size - at >= 12;) {
        const std::size_t length = getU32(bytes + at);
        // Comparing with the bytes that remain, instead of adding to the offset, avoids overflow.
        // A chunk that claims more than is left ends the search with nothing.
        if (length > size - at - 12) return std::nullopt;
        const std::string_view type(bytes + at + 4, 4), data(bytes + at + 8, length);
        // Moved on before the tests below, so each continue resumes at the next chunk.
        at += 12 + length;
        if (type == "IEND") break;
        if (type != "tEXt" && type != "iTXt") continue;
        const auto nul = data.find('\0');
        if (nul == std::string_view::npos || data.substr(0, nul) != keyword) continue;
        std::string_view rest = data.substr(nul + 1);
        if (type == "tEXt") {
            std::string latin1;
            for (const char c : rest) { // Latin-1 to UTF-8
                const auto u = static_cast<unsigned char>(c);
                if (u < 0x80) {
                    latin1 += c;
                } else {
                    // Values from 0x80 up take two bytes in UTF-8: 0xE9 becomes C3 A9.
                    latin1 += static_cast<char>(0xC0 | (u >> 6));
                    latin1 += static_cast<char>(0x80 | (u & 0x3F));
                }
            }
            return latin1;
        }
        // iTXt: compression flag and method, then the language tag and the translated keyword.
        if (rest.size() < 2) continue;
        const bool compressed = rest[0] == 1;
        rest.remove_prefix(2);
        // Both strings end in a zero byte and may be empty, as in the chunks encodePng writes. If
        // a terminator is missing, the search stops instead of trying later chunks.
        for (int skip = 0; skip < 2; ++skip) {
            const auto end = rest.find('\0');
            if (end == std::string_view::npos) return std::nullopt;
            rest.remove_prefix(end + 1);
        }
        if (!compressed) return std::string(rest);
        return zlibInflate(rest, nullptr, std::size_t(1) << 20);
    }
    return std::nullopt;
}

std::string encodePngBase64(const QImage& image, const PngOptions& options) {
    const QByteArray png = encodePng(image, options);
    return base64Encode(reinterpret_cast<const std::uint8_t*>(png.constData()),
                        static_cast<std::size_t>(png.size()));
}

// The prefix is there even when encodePng returned no bytes, so the result is never an empty
// string.
std::string pngDataUrl(const QImage& image, const PngOptions& options) {
    return "data:image/png;base64," + encodePngBase64(image, options);
}

} // namespace kalidora
