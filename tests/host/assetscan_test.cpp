/*
 * Builds small image folders on disk, scans them and compares the hits with what was written. The
 * tests pin down which files and folders count, how a JSON file beside an image becomes its
 * metadata, the order of the hits, and the limits on depth and number. Hits carry full paths, so
 * most lists are compared after a helper makes them relative to the scanned folder.
 */
#include "hostfixture.h"

using namespace kalidora;
using namespace kalidora::testing;

namespace {
// A failed scan is recorded with its message but does not end the test; the caller goes on with
// whatever value the result holds.
std::vector<ScanHit> scan(const fs::path& folder) {
    const auto r = host::scanAssets(folder);
    EXPECT_TRUE(r.ok) << r.error;
    return r.value;
}

// Forward slashes are forced so that the expected lists read the same on each platform.
std::vector<std::string> relativePaths(const std::vector<ScanHit>& hits, const fs::path& root) {
    std::vector<std::string> out;
    for (const ScanHit& h : hits)
        out.push_back(fs::path(h.path).lexically_relative(root).generic_string());
    return out;
}
} // namespace

TEST_F(HostTest, ScanFindsImageWithSideFileAndSkipsHiddenFolders) {
    const fs::path dir = at("imagenes");
    // The extension is recognised and reported in lower case, while path and name keep their
    // spelling.
    writeBytes(dir / "Tree.PNG", "png");
    writeBytes(dir / "Tree.json", "{\"w\":2,\"nombre\":\"árbol\"}");
    writeBytes(dir / ".git/objects/inside.png", "png");
    const std::vector<ScanHit> hits = scan(dir);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].path, (dir / "Tree.PNG").string());
    EXPECT_EQ(hits[0].name, "Tree");
    EXPECT_EQ(hits[0].ext, "png");
    EXPECT_EQ(hits[0].meta, std::optional<std::string>("{\"w\":2,\"nombre\":\"árbol\"}"));
}

TEST_F(HostTest, ScanFiltersFilesFoldersAndSideFiles) {
    const fs::path dir = at("imagenes");
    // Folder names are matched whatever their case, as "THUMBNAILS" shows.
    for (const char* skipped : {".hidden", "node_modules", "Thumbs", "THUMBNAILS"})
        writeBytes(dir / skipped / "x.png", "png");
    // The whole name has to match, so a folder that merely starts with "thumbs" is still walked.
    writeBytes(dir / "thumbsup/visto.png", "png");
    // To std::filesystem ".png" is a name without an extension.
    for (const char* ignored : {"notas.txt", "sinext", ".png", "anim.gif"})
        writeBytes(dir / ignored, "x");
    writeBytes(dir / "c.JPEG", "x");
    writeBytes(dir / "d.webp", "x");
    writeBytes(dir / "d.json", std::string(kSideFileLimit, ' '));
    writeBytes(dir / "e.Svg", "x");
    writeBytes(dir / "e.json", std::string(kSideFileLimit + 1, ' '));
    writeBytes(dir / "f.jpg", "x");
    // The byte E9 is "é" in Latin-1 but an incomplete sequence in UTF-8. Bad metadata costs only
    // the metadata; the image is still a hit.
    writeBytes(dir / "f.json", "caf\xE9");
    fs::create_directories(dir / "g.json"); // a folder where a side file would be
    writeBytes(dir / "g.png", "x");

    const std::vector<ScanHit> hits = scan(dir);
    // Must stop on a mismatch, because the lines below index into the hits.
    ASSERT_EQ(relativePaths(hits, dir), (std::vector<std::string>{"c.JPEG", "d.webp", "e.Svg", "f.jpg",
                                                                  "g.png", "thumbsup/visto.png"}));
    EXPECT_EQ(hits[0].ext, "jpeg");
    EXPECT_EQ(hits[2].ext, "svg");
    EXPECT_EQ(hits[0].meta, std::nullopt);                     // no side file
    EXPECT_EQ(hits[1].meta, std::string(kSideFileLimit, ' ')); // exactly the limit
    EXPECT_EQ(hits[2].meta, std::nullopt);                     // one byte over
    EXPECT_EQ(hits[3].meta, std::nullopt);                     // not UTF-8
    EXPECT_EQ(hits[4].meta, std::nullopt);                     // not a file
}

TEST_F(HostTest, ScanSortsByLowerCaseNameKeepingWalkOrder) {
    const fs::path dir = at("imagenes");
    writeBytes(dir / "zeta/a.png", "x"); // same key as the root's "A": walked later
    writeBytes(dir / "beta/A.png", "x"); // folders are walked in path order: beta before zeta
    writeBytes(dir / "A.png", "x");
    writeBytes(dir / "b.svg", "x");
    // Lower-casing has to reach beyond ASCII: with "Ñ" left as it is, "Ñu" would sort before
    // "ñandú". Both still come after "Zorro", as the order goes by character codes and not by a
    // language's alphabet.
    writeBytes(dir / "Ñu.png", "x");
    writeBytes(dir / "ñandú.png", "x");
    writeBytes(dir / "Zorro.png", "x");
    const std::vector<ScanHit> hits = scan(dir);
    EXPECT_EQ(relativePaths(hits, dir),
              (std::vector<std::string>{"A.png", "beta/A.png", "zeta/a.png", "b.svg", "Zorro.png",
                                        "ñandú.png", "Ñu.png"}));
}

TEST_F(HostTest, ScanGoesFourFoldersDown) {
    const fs::path dir = at("imagenes");
    writeBytes(dir / "1/2/3/4/cuatro.png", "x");
    // One folder deeper than the walk goes, so it must be missing from the result.
    writeBytes(dir / "1/2/3/4/5/cinco.png", "x");
    EXPECT_EQ(relativePaths(scan(dir), dir), std::vector<std::string>{"1/2/3/4/cuatro.png"});
}

TEST_F(HostTest, ScanStopsAtFourThousandHits) {
    const fs::path dir = at("imagenes");
    fs::create_directories(dir / "sub");
    for (int i = 0; i < 4005; ++i)
        std::ofstream(dir / ("i" + std::to_string(i) + ".png"));
    writeBytes(dir / "sub/0-primero.png", "x"); // would sort first, but the walk ends before its folder
    const std::vector<ScanHit> hits = scan(dir);
    EXPECT_EQ(hits.size(), kScanHitLimit);
    // Only files of the scanned folder itself may appear, which shows that a folder's own files
    // are taken before its subfolders. Sorting happens after the cut, so a name that sorts early
    // does not help.
    for (const ScanHit& h : hits)
        ASSERT_EQ(fs::path(h.path).parent_path(), dir) << h.path;
}

TEST_F(HostTest, ScanOfAMissingFolder) {
    writeBytes(at("archivo.png"), "x");
    // A missing folder, a regular file, an empty path and a blank one share the same error,
    // whereas an existing empty folder is a success without hits.
    for (const std::string& folder :
         {str("no-existe"), str("archivo.png"), std::string(""), std::string("   ")})
        EXPECT_EQ(errorOf(host::scanAssets(folder)), "la carpeta no existe") << folder;
    fs::create_directories(at("vacia"));
    EXPECT_TRUE(scan(at("vacia")).empty());
}
