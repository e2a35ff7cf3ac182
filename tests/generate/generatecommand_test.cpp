/*
 * Runs the generate command inside the test process and judges it by what a shell user would get:
 * the exit code, the two output streams and the saved file. run() feeds an argument list to
 * runGenerateCommand and captures both streams, the fixture supplies a temporary folder, and
 * readFile() brings saved maps back for comparison. Success is code 0 with one JSON line on the
 * output; a refused argument is code 2 and a failed save code 1, both with a message on the error
 * stream and an empty output.
 */
#include "generate/generatecommand.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "assets/assetcatalog.h"
#include "base/jsonvalue.h"
#include "document/mapfile.h"

using namespace kalidora;

namespace {

struct Outcome {
    int code;
    std::string out, err;
};

Outcome run(std::vector<std::string> args) {
    static AssetCatalog catalog; // the packs are prepared once for every case
    std::ostringstream out, err;
    const int code = runGenerateCommand(args, out, err, catalog);
    return {code, out.str(), err.str()};
}

// Binary mode keeps the bytes as saved, without newline translation. A file that cannot be opened
// reads as an empty string, so the tests assert the exit code before they compare contents.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Each test gets its own fixture and so its own folder, removed with its files when the fixture is
// destroyed. file() just joins a path; it creates nothing.
class GenerateCommand : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::string file(const char* name) { return dir.filePath(name).toStdString(); }
};

} // namespace

TEST_F(GenerateCommand, BadArgumentsAreRefusedWithAMessage) {
    const std::string out = file("nunca.kmap");
    // The message is looked for as a substring, so the rest of the wording may change. The number
    // cases matter: a decimal comma and \"inf\" must both be refused, though some parsers would
    // take \"1,4\" as 1 or accept infinity.
    struct Case {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{}, "Uso:"},
        {{"planeta", "-o", out}, "Generador desconocido: planeta"},
        {{"map"}, "Falta el archivo de salida"},
        {{"map", "-o"}, "Falta el valor de -o"},
        {{"map", "-o", out, "--tema", "aldea"}, "Opción desconocida: --tema"},
        {{"map", "-o", out, "--theme", "ciudad"}, "Tema desconocido: ciudad"},
        {{"map", "-o", out, "--ambient", "tarde"}, "Ambiente desconocido: tarde"},
        {{"map", "-o", out, "--width", "ancho"}, "no es un número: ancho"},
        {{"map", "-o", out, "--density", "1,4"}, "no es un número: 1,4"},
        {{"dungeon", "-o", out, "--style", "castle"}, "Estilo desconocido: castle"},
        {{"dungeon", "-o", out, "--height", "inf"}, "no es un número: inf"},
        {{"dungeon", "-o", out, "--theme", "aldea"}, "Opción desconocida: --theme"},
    };
    for (const Case& c : cases) {
        const Outcome r = run(c.args);
        EXPECT_EQ(r.code, 2) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty());
    }
    // The refused cases that name an output share this one path, so a single check at the end
    // shows that none of them left a file behind.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(out)));
}

TEST_F(GenerateCommand, MapRepeatsByteForByte) {
    const Outcome a =
        run({"map", "-o", file("a.kmap"), "--theme", "costa", "--seed", "k3f9a0zq", "--ambient", "noche",
             "--width", "1600", "--height=1000", "--density", "1.2", "--buildings", "3"});
    ASSERT_EQ(a.code, 0) << a.err;
    EXPECT_EQ(
        a.out,
        "{\"name\":\"Costa nocturna · k3f9a0zq\",\"seed\":\"k3f9a0zq\",\"width\":1600,\"height\":1000}\n");
    // Same request as above, but the height comes as two arguments instead of --height=1000; both
    // spellings must lead to the same bytes.
    const Outcome b =
        run({"map", "-o", file("b.kmap"), "--theme", "costa", "--seed", "k3f9a0zq", "--ambient", "noche",
             "--width", "1600", "--height", "1000", "--density", "1.2", "--buildings", "3"});
    ASSERT_EQ(b.code, 0) << b.err;
    const std::string text = readFile(file("a.kmap"));
    EXPECT_EQ(text, readFile(file("b.kmap")));
    const ParsedMap parsed = parseMap(text);
    EXPECT_EQ(parsed.name, "Costa nocturna · k3f9a0zq");
    EXPECT_EQ(parsed.doc.width, 1600);
    EXPECT_FALSE(parsed.doc.objects.empty());
    bool isometric = false; // the palms and reeds come from the isometric pack
    for (const MapObject& o : parsed.doc.objects) {
        // rfind with position 0 can match just at the start, which makes it a prefix test that
        // does not search the rest of the key.
        EXPECT_EQ(o.key.rfind("demo:", 0), 0u) << o.key;
        isometric |= o.key.rfind("demo:pack/", 0) == 0;
    }
    EXPECT_TRUE(isometric);

    const Outcome c =
        run({"map", "-o", file("c.kmap"), "--theme", "costa", "--seed", "otra", "--ambient", "noche",
             "--width", "1600", "--height", "1000", "--density", "1.2", "--buildings", "3"});
    ASSERT_EQ(c.code, 0);
    EXPECT_NE(text, readFile(file("c.kmap")));
}

TEST_F(GenerateCommand, DefaultsAndAFreshSeedThatRepeats) {
    // With no seed given the command picks one and reports it. The second run passes that seed and
    // spells out theme, density and buildings, so equal files prove both the defaults and that the
    // reported seed is enough to repeat a map.
    const Outcome a = run({"map", "-o", file("a.kmap")});
    ASSERT_EQ(a.code, 0) << a.err;
    const Json line = Json::parse(a.out);
    EXPECT_EQ(line["width"], 1920);
    EXPECT_EQ(line["height"], 1280);
    const std::string seed = line["seed"];
    // The name shows at most eight characters of the seed, while the seed field carries it whole.
    EXPECT_EQ(line["name"], "Aldea · " + seed.substr(0, 8));
    const Outcome b = run({"map", "-o", file("b.kmap"), "--seed", seed, "--theme", "aldea", "--density",
                           "0.8", "--buildings", "4"});
    ASSERT_EQ(b.code, 0);
    EXPECT_EQ(readFile(file("a.kmap")), readFile(file("b.kmap")));
}

TEST_F(GenerateCommand, DungeonsReportRoomsAndDoors) {
    const Outcome a =
        run({"dungeon", "-o", file("d.kmap"), "--seed", "cripta", "--width", "100", "--height", "5000"});
    ASSERT_EQ(a.code, 0) << a.err;
    const Json line = Json::parse(a.out);
    std::vector<std::string> keys;
    for (const auto& [k, v] : line.items())
        keys.push_back(k);
    // Order is compared as well, so Json has to keep keys as they were written; a sorted object
    // would put doors first.
    EXPECT_EQ(keys, (std::vector<std::string>{"name", "seed", "width", "height", "rooms", "doors"}));
    EXPECT_EQ(line["name"], "Mazmorra · cripta");
    // Sizes out of range are clamped rather than refused: 100 becomes 256 and 5000 becomes 4096.
    EXPECT_EQ(line["width"], 256);
    EXPECT_EQ(line["height"], 4096);
    EXPECT_GE(line["rooms"].get<int>(), 1);

    const Outcome cave =
        run({"dungeon", "-o", file("c.kmap"), "--style", "cave", "--seed", "x", "--ambient", "noche"});
    ASSERT_EQ(cave.code, 0) << cave.err;
    EXPECT_EQ(Json::parse(cave.out)["name"], "Cueva · x");
    const ParsedMap parsed = parseMap(readFile(file("c.kmap")));
    EXPECT_DOUBLE_EQ(parsed.doc.ambient, 0.64);
    EXPECT_EQ(parsed.doc.grid.tileH, 24);
}

TEST_F(GenerateCommand, AFailedSaveSaysWhy) {
    // A file stands where the folder should be.
    std::ofstream(file("bloque")) << "x";
    // The parent of the target is a regular file, so the folder cannot be created and the save
    // fails after the arguments were accepted: code 1, not 2.
    const Outcome r = run({"map", "-o", file("bloque/aqui.kmap"), "--seed", "x"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("No se pudo guardar: "), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty());
}
