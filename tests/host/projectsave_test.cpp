/*
 * Saves a project file together with copies of its images and checks both the disk and the
 * returned warnings. The map is written first and decides success: if that fails, the result is an
 * error and nothing is copied. Once it is written, a copy that fails only adds a warning, and the
 * remaining copies still run. The tests cover destinations that are refused, sources that cannot
 * be read and sources that already are their own destination.
 */
#include "hostfixture.h"

using namespace kalidora;
using namespace kalidora::testing;

namespace {
// Failed copies must not turn the save into an error, so success is expected before the warnings
// are handed over.
std::vector<std::string> warningsOf(const StorageResult<std::vector<std::string>>& r) {
    EXPECT_TRUE(r.ok) << r.error;
    return r.value;
}
} // namespace

TEST_F(HostTest, ProjectSaveCopiesImagesIntoAssetsBesideTheMap) {
    writeBytes(at("fuera/arbol.png"), "ARBOL");
    writeBytes(at("fuera/roca.svg"), "<svg/>");
    const std::string map = str("mapas/castillo.kmap");
    // The second destination is spelled untidily on purpose: "./assets//roca.svg" must land at
    // assets/roca.svg.
    const auto r = host::projectSave(
        map, "{\"app\":\"kalidora-maps\"}",
        {{str("fuera/arbol.png"), "assets/arbol.png"}, {str("fuera/roca.svg"), "./assets//roca.svg"}});
    EXPECT_TRUE(warningsOf(r).empty());
    EXPECT_EQ(readBytes(map), "{\"app\":\"kalidora-maps\"}");
    EXPECT_EQ(readBytes(at("mapas/assets/arbol.png")), "ARBOL");
    EXPECT_EQ(readBytes(at("mapas/assets/roca.svg")), "<svg/>");
    // The listing also shows that no temporary file stayed beside the map.
    EXPECT_EQ(entryNames(at("mapas")), (std::vector<std::string>{"assets", "castillo.kmap"}));

    // Saving again replaces an older copy.
    writeBytes(at("fuera/arbol.png"), "ARBOL-2");
    EXPECT_TRUE(
        warningsOf(host::projectSave(map, "{}", {{str("fuera/arbol.png"), "assets/arbol.png"}})).empty());
    EXPECT_EQ(readBytes(at("mapas/assets/arbol.png")), "ARBOL-2");
}

TEST_F(HostTest, ProjectSaveWarnsPerFailedCopyInOrderAndKeepsTheMap) {
    writeBytes(at("fuera/ok.png"), "OK");
    // A folder with an image's name exists but cannot be copied as a file, which makes the copy
    // itself fail.
    fs::create_directories(at("fuera/carpeta.png"));
    // A regular file takes the place of the assets folder for the second save below.
    writeBytes(at("m2/assets"), "un archivo donde iría la carpeta");
    // Destinations are refused when they climb out with "..", name a drive, are absolute or a
    // network path, come to nothing as "./." does, or hit the map itself. A backslash counts as a
    // separator, so "assets\ok.png" is copied to assets/ok.png. That good pair sits between
    // failing ones to show that a failure does not stop the later copies.
    struct Case {
        std::string src;
        std::string rel;
        std::string warning; // empty: copied
    } cases[] = {
        {str("fuera/ok.png"), "../ok.png", "ruta de asset no válida: ../ok.png"},
        {str("fuera/ok.png"), "assets/../../ok.png", "ruta de asset no válida: assets/../../ok.png"},
        {str("fuera/ok.png"), "C:/x.png", "ruta de asset no válida: C:/x.png"},
        {str("fuera/ok.png"), "c:x.png", "ruta de asset no válida: c:x.png"},
        {str("fuera/ok.png"), "/abs/x.png", "ruta de asset no válida: /abs/x.png"},
        {str("fuera/ok.png"), "\\\\server\\x.png", "ruta de asset no válida: \\\\server\\x.png"},
        {str("fuera/ok.png"), "./.", "ruta de asset no válida: ./."},
        {str("fuera/ok.png"), "", "ruta de asset no válida: "},
        // The map's own name would overwrite the map just saved.
        {str("fuera/ok.png"), "mapa.kmap", "ruta de asset no válida: mapa.kmap"},
        {str("fuera/falta.png"), "assets/falta.png", "no se encontró: " + str("fuera/falta.png")},
        {str("fuera/ok.png"), "assets\\ok.png", ""},
        {str("fuera/carpeta.png"), "assets/carpeta.png", str("fuera/carpeta.png") + ": "},
    };
    std::vector<CopyPair> copies;
    for (const Case& c : cases)
        copies.push_back({c.src, c.rel});
    const std::vector<std::string> warnings =
        warningsOf(host::projectSave(str("m1/mapa.kmap"), "MAPA", copies));
    // Dropping the copied pair leaves the warnings in the order of the pairs, which the loop below
    // checks by position.
    std::vector<std::string> expected;
    for (const Case& c : cases)
        if (!c.warning.empty()) expected.push_back(c.warning);
    // Must stop on a different count, since the loop indexes both lists and back() needs an entry.
    ASSERT_EQ(warnings.size(), expected.size());
    // Compared by prefix because the last warning goes on with text from the system that differs
    // between platforms.
    for (std::size_t i = 0; i < warnings.size(); ++i)
        EXPECT_TRUE(warnings[i].starts_with(expected[i])) << warnings[i];
    EXPECT_GT(warnings.back().size(), expected.back().size()); // the system's reason follows
    EXPECT_EQ(readBytes(at("m1/mapa.kmap")), "MAPA");
    EXPECT_EQ(readBytes(at("m1/assets/ok.png")), "OK");
    // On systems where "C:" is an ordinary name, a wrongly accepted "C:/x.png" would show up here
    // as an extra folder.
    EXPECT_EQ(entryNames(at("m1")), (std::vector<std::string>{"assets", "mapa.kmap"}));

    // The folder for the copy cannot be made: a file holds its name.
    EXPECT_EQ(
        warningsOf(host::projectSave(str("m2/mapa.kmap"), "MAPA", {{str("fuera/ok.png"), "assets/ok.png"}})),
        std::vector<std::string>{"no se pudo crear la carpeta de assets/ok.png"});
    EXPECT_EQ(readBytes(at("m2/mapa.kmap")), "MAPA");
}

TEST_F(HostTest, ProjectSaveThatFailsCopiesNothing) {
    writeBytes(at("fuera/ok.png"), "OK");
    // A regular file where the map's folder should be makes the save itself fail.
    writeBytes(at("bloque"), "archivo");
    const auto r =
        host::projectSave(str("bloque/mapa.kmap"), "MAPA", {{str("fuera/ok.png"), "assets/ok.png"}});
    EXPECT_TRUE(errorOf(r).starts_with("no se pudo escribir: ")) << errorOf(r);
    // No assets folder or image appears anywhere under the root, so the copies were not started.
    EXPECT_EQ(entryNames(root_), (std::vector<std::string>{"bloque", "fuera"}));
}

// Saving a map again where its images already are: the copy's source is its own destination.
TEST_F(HostTest, ProjectSaveSkipsCopiesOntoThemselves) {
    // Copying a file onto itself by opening the target for writing would empty it before it is
    // read, so its content is compared afterwards.
    writeBytes(at("m/assets/arbol.png"), "ARBOL");
    writeBytes(at("otro/roca.png"), "ROCA");
    // A hard link gives one file two unrelated paths, so comparing path texts, even resolved ones,
    // cannot reveal that source and destination are the same.
    fs::create_hard_link(at("otro/roca.png"), at("m/assets/roca.png"));
    fs::create_directory_symlink(at("m"), at("enlace"));
    const std::vector<CopyPair> copies = {
        {str("m/assets/arbol.png"), "assets/arbol.png"},             // the very same path
        {str("m/./assets/../assets/arbol.png"), "assets/arbol.png"}, // spelled differently
        {str("enlace/assets/arbol.png"), "assets/arbol.png"},        // through a linked folder
        {str("otro/roca.png"), "assets/roca.png"},                   // a second name of the same file
    };
    EXPECT_TRUE(warningsOf(host::projectSave(str("m/mapa.kmap"), "MAPA", copies)).empty());
    EXPECT_EQ(readBytes(at("m/assets/arbol.png")), "ARBOL");
    EXPECT_EQ(readBytes(at("m/assets/roca.png")), "ROCA");
    // Replacing the destination by renaming a new file over it would keep the content equal but
    // break the link; this comparison tells the two apart.
    EXPECT_TRUE(fs::equivalent(at("otro/roca.png"), at("m/assets/roca.png"))); // left alone, not replaced
    EXPECT_EQ(entryNames(at("m/assets")), (std::vector<std::string>{"arbol.png", "roca.png"}));
}
