/*
 * Builds the seed files the fuzz tests damage, and runs the kalidora-maps program as a child
 * process. Each corpus is a function-local static, built on first call and then returned by
 * reference, so later calls cost nothing and all of them see the same files in the same order.
 * Seeds come from test data, from documents built and serialized in memory, or from the program
 * itself; those that cannot be obtained are left out, so a corpus may be short or, where it relies
 * on test data alone, empty.
 */
#include "fuzzcorpus.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdlib>

#include "base/jsonvalue.h"
#include "document/mapdocument.h"
#include "document/mapfile.h"

namespace kalidora::fuzz {

namespace {

// A file that cannot be opened gives an empty string, which callers take as absent. Without
// KALIDORA_TEST_DATA the path is relative to the working folder.
std::string readData(const char* relative) {
    const char* root = std::getenv("KALIDORA_TEST_DATA");
    QFile f(QString::fromUtf8(root ? root : "tests/data") + "/" + relative);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
}

MapDocument paintedMap() {
    MapDocument d = newMapDocument(65, 67, 16, "top"); // odd sizes: masks round up
    paintEllipse(d, MaskChannel::Earth, 20, 20, 18, 12);
    paintEllipse(d, MaskChannel::Water, 50, 45, 10, 20, 0.5, 0.3);
    addRoom(d, 8, 8, 40, 40);
    addLight(d, 30, 30, 80, "#a0c0ff", 0.6);
    return d;
}

// The program runs once at most per process: a failure is cached too, as empty text. The text is
// read before `dir` goes out of scope and deletes the file.
const std::string& sampleVillage() {
    static const std::string text = [] {
        QTemporaryDir dir;
        const QString path = dir.filePath("aldea.kmap");
        if (!writeSampleVillage(path)) return std::string();
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    }();
    return text;
}

} // namespace

const std::vector<CorpusFile>& mapCorpus() {
    static const std::vector<CorpusFile> corpus = [] {
        std::vector<CorpusFile> files;
        files.push_back(
            {"blank-top", serializeMap(newMapDocument(1920, 1280, 64, "top"), "Mapa sin título")});
        MapDocument iso = newMapDocument(640, 480, 64, "iso");
        paintEllipse(iso, MaskChannel::Water, 320, 240, 120, 60);
        files.push_back({"iso", serializeMap(iso, "Isla")});
        files.push_back({"painted-small", serializeMap(paintedMap(), "Casa")});
        if (std::string every = readData("document/every-record.kmap"); !every.empty())
            files.push_back({"every-record", std::move(every)});
        if (!sampleVillage().empty()) files.push_back({"sample-village", sampleVillage()});
        return files;
    }();
    return corpus;
}

const std::vector<CorpusFile>& worldCorpus() {
    static const std::vector<CorpusFile> corpus = [] {
        std::vector<CorpusFile> files;
        std::string world = readData("fuzz/every-family.kmundo");
        if (world.empty()) return files;
        files.push_back({"every-family", world});
        // The same world with a large painted map in its first top-down scene.
        Json root = Json::parse(world, nullptr, false);
        // A failed parse gives a discarded value, not an exception, and is_object() rejects it.
        // That test must precede root["scenes"], which would throw on an array or a string.
        if (!sampleVillage().empty() && root.is_object() && root["scenes"].is_array()) {
            for (Json& scene : root["scenes"]) {
                if (scene.is_object() && scene.contains("doc") && scene["doc"].is_string()) {
                    // `scene` refers into `root`, so dumping `root` below includes the new map;
                    // the first entry keeps the original text.
                    scene["doc"] = sampleVillage();
                    files.push_back({"every-family-village", dumpCompact(root)});
                    break;
                }
            }
        }
        return files;
    }();
    return corpus;
}

const std::vector<CorpusFile>& platformCorpus() {
    static const std::vector<CorpusFile> corpus = [] {
        std::vector<CorpusFile> files;
        for (const char* name : {"fuzz/every-family.kmundo", "sceneart/levels.kmundo"})
            if (std::string text = readData(name); !text.empty()) files.push_back({name, std::move(text)});
        return files;
    }();
    return corpus;
}

const std::vector<CorpusFile>& boardCorpus() {
    static const std::vector<CorpusFile> corpus = [] {
        std::vector<CorpusFile> files;
        for (const char* name : {"fuzz/every-family.kmundo", "sceneart/boards.kmundo"})
            if (std::string text = readData(name); !text.empty()) files.push_back({name, std::move(text)});
        return files;
    }();
    return corpus;
}

std::vector<std::string> textsOf(const std::vector<CorpusFile>& files) {
    std::vector<std::string> texts;
    for (const CorpusFile& f : files)
        texts.push_back(f.text);
    return texts;
}

InfoRun runInfo(const QString& file) {
    return runProgram({"info", file});
}

InfoRun runProgram(const QStringList& args) {
    InfoRun run;
    QProcess p;
    // Must be set before start(), which is when the child is forked.
    p.setChildProcessModifier([] {
        // Runs in the child between fork and exec: only plain system calls here.
        const rlimit as{kInfoAddressSpace, kInfoAddressSpace};
        // Soft and hard limits are equal, so an unprivileged child cannot raise them again.
        setrlimit(RLIMIT_AS, &as);
        const rlimit core{0, 0};
        setrlimit(RLIMIT_CORE, &core);
    });
    p.start(KALIDORA_MAPS_BINARY, args);
    if (!p.waitForStarted(kInfoTimeLimitMs)) {
        run.err = "no arrancó: " + p.errorString().toStdString();
        return run;
    }
    // Waiting also drains the child's pipes into QProcess buffers, so a long output does not block
    // it.
    run.finishedInTime = p.waitForFinished(kInfoTimeLimitMs);
    if (!run.finishedInTime) {
        p.kill();
        // Reaps the killed child so its exit status is settled. A kill counts as CrashExit, so a
        // timed-out run also has `crashed` set: test finishedInTime first.
        p.waitForFinished(-1);
    }
    run.crashed = p.exitStatus() == QProcess::CrashExit;
    run.exitCode = p.exitCode();
    run.out = p.readAllStandardOutput().toStdString();
    run.err = p.readAllStandardError().toStdString();
    return run;
}

// Runs without the memory limit of runProgram and with 120 s instead of 10. A platform already
// chosen in the environment is kept.
bool writeSampleVillage(const QString& path) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains("QT_QPA_PLATFORM")) env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start(KALIDORA_MAPS_BINARY, {"sample", "-o", path});
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace kalidora::fuzz
