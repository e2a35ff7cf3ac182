// `kalidora-maps render WORLD --scene ID` as a user runs it: the real program, its files, its
// messages and its exit status, also under the limits a hostile file must respect.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include "sceneartfixtures.h"

using namespace kalidora;
using namespace kalidora::test;

namespace {

// Runs the built program as a child process and judges it by its exit status, its error text and
// the pictures it writes. The tests paint through render(), which limits the child's memory and
// time and hands back a ProgramRun; only the generation of worlds starts a process of its own. The
// fixture gives each test a fresh directory, so tests can reuse file names. Inside a test, a later
// run overwrites a picture of the same name, so comparisons come before the loop moves on.
struct ProgramRun {
    bool finished = false;
    bool crashed = false;
    // Stays -1 if the program never starts, which matches no status the tests expect.
    int status = -1;
    std::string err;
};

constexpr int kTimeLimitMs = 10000;
// 2 * 1024^3 bytes, one more than a signed 32-bit int can hold.
constexpr rlim_t kAddressSpace = 2147483648ull; // 2 GB

// The program with a 2 GB address space, given 10 s (a hostile file must end well within both).
ProgramRun render(const QStringList& args) {
    ProgramRun run;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A platform chosen by the caller is kept; otherwise offscreen lets Qt run without a display.
    if (!env.contains("QT_QPA_PLATFORM")) env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    // Has to be set before start(). It runs in the child, so the limits bind the program and not
    // the test process.
    p.setChildProcessModifier([] {
        // Between fork and exec: plain system calls only.
        const rlimit as{kAddressSpace, kAddressSpace};
        // The soft and hard limits are equal, so an unprivileged child cannot raise its own limit
        // again.
        setrlimit(RLIMIT_AS, &as);
        // A crash leaves no core file behind.
        const rlimit core{0, 0};
        setrlimit(RLIMIT_CORE, &core);
    });
    p.start(KALIDORA_MAPS_BINARY, QStringList{"render"} + args);
    if (!p.waitForStarted(kTimeLimitMs)) return run;
    run.finished = p.waitForFinished(kTimeLimitMs);
    if (!run.finished) {
        // Past the time limit the child is killed and then awaited without a limit, so that it has
        // ended before its state is read. A killed child also reports CrashExit: crashed alone
        // does not tell a crash from a timeout, finished does.
        p.kill();
        p.waitForFinished(-1);
    }
    run.crashed = p.exitStatus() == QProcess::CrashExit;
    run.status = p.exitCode();
    run.err = p.readAllStandardError().toStdString();
    return run;
}

QString data(const char* relative) {
    return QString::fromStdString(dataPath(relative));
}

// A file that cannot be opened gives an empty array, and two of those compare equal. Callers
// assert status 0 for both runs before they compare.
QByteArray bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class RenderScene : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so the directory and its pictures go
    // away with it.
    QTemporaryDir dir;
    QString out(const char* name) const { return dir.filePath(name); }
};

} // namespace

TEST_F(RenderScene, PaintsAPlatformLevelTheSameTwice) {
    const ProgramRun a =
        render({data("sceneart/levels.kmundo"), "--scene", "costa-atardecer", "-o", out("a.png")});
    ASSERT_EQ(a.status, 0) << a.err;
    const ProgramRun b =
        render({data("sceneart/levels.kmundo"), "--scene", "costa-atardecer", "-o", out("b.png")});
    ASSERT_EQ(b.status, 0) << b.err;
    const QByteArray first = bytes(out("a.png"));
    // Decoding the picture first also rules out a match between two empty files.
    EXPECT_EQ(QImage::fromData(first).size(), QSize(1600, 900));
    // Compares the encoded files, so the encoding has to repeat as well as the pixels, across two
    // separate processes.
    EXPECT_EQ(first, bytes(out("b.png")));
}

TEST_F(RenderScene, NoDynamicsDiffersExactlyWhereCoinsEnemiesAndMovingBodiesAre) {
    for (const char* id : {"bosque-dia", "cripta-noche"}) {
        const QString world = data("sceneart/levels.kmundo");
        ASSERT_EQ(render({world, "--scene", id, "-o", out("all.png")}).status, 0);
        const ProgramRun still = render({world, "--scene", id, "--no-dynamics", "-o", out("still.png")});
        ASSERT_EQ(still.status, 0) << still.err;
        // The boxes are worked out from the same world file the program painted, so they follow
        // the level when it is edited.
        expectDifferOnlyIn(std::string("cli-nodynamics-") + id, QImage(out("all.png")),
                           QImage(out("still.png")), dynamicBoxes(level(id)));
    }
}

TEST_F(RenderScene, GeneratedLevelsPaintTheSameFromTheSameSeedAndLeaveOutOnlyTheirDynamics) {
    // Route worlds of three levels in three themes and lights, with moving ledges and enemies among
    // them. Each world is generated twice; both files paint the same bytes.
    const char* worlds[][3] = {
        {"mov-4", "bosque", "dia"}, {"mov-2", "cripta", "noche"}, {"mov-15", "costa", "atardecer"}};
    for (const auto& [seed, theme, ambient] : worlds) {
        const QString first = out("first.kmundo"), second = out("second.kmundo");
        for (const QString& file : {first, second}) {
            QProcess p;
            p.start(KALIDORA_MAPS_BINARY, {"generate", "world", "-o", file, "--kind", "route", "--scenes",
                                           "3", "--seed", seed, "--theme", theme, "--ambient", ambient});
            // This run does not go through render(): it has 60 s and no memory limit.
            ASSERT_TRUE(p.waitForFinished(60000));
            ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        }
        QFile f(first);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const ParsedWorld world = parseWorld(f.readAll().toStdString());
        for (const Scene& scene : world.project.scenes) {
            // Stops here if a scene is not a platform level, because its level is dereferenced
            // below for the boxes.
            ASSERT_TRUE(scene.platform()) << scene.id;
            const QString id = QString::fromStdString(scene.id);
            for (const auto& [file, png] : {std::pair{first, out("a.png")}, std::pair{second, out("b.png")}})
                ASSERT_EQ(render({file, "--scene", id, "-o", png}).status, 0) << seed << " " << scene.id;
            // Equal bytes here show that both the generation from the seed and the painting
            // repeat.
            EXPECT_EQ(bytes(out("a.png")), bytes(out("b.png"))) << seed << " " << scene.id;
            ASSERT_EQ(render({first, "--scene", id, "--no-dynamics", "-o", out("still.png")}).status, 0);
            // The file a.png still holds the first world painted with its dynamics, so only the
            // still picture had to be painted anew.
            expectDifferOnlyIn(std::string("generated-") + seed + "-" + scene.id, QImage(out("a.png")),
                               QImage(out("still.png")), dynamicBoxes(*scene.platform()));
        }
    }
}

TEST_F(RenderScene, RefusesWhatItCannotPaintWithAMessage) {
    struct Case {
        QStringList args;
        // In these cases 1 goes with a world or scene that cannot be opened, found or painted, and
        // 2 with options that are incomplete or do not fit the scene.
        int status;
        const char* message;
    } cases[] = {
        {{data("fuzz/every-family.kmundo"), "--scene", "caida-1", "-o", out("x.png")},
         1,
         "todavía no se puede pintar"},
        {{data("sceneart/levels.kmundo"), "--scene", "no-existe", "-o", out("x.png")}, 1, "no-existe"},
        {{out("falta.kmundo"), "--scene", "a", "-o", out("x.png")}, 1, "No se pudo abrir"},
        {{data("sceneart/levels.kmundo"), "--scene", "bosque-dia", "--layers", "-o", out("x.png")},
         2,
         "para escenas cenitales"},
        {{data("sceneart/levels.kmundo"), "--scene", "bosque-dia"}, 2, "-o SALIDA.png"},
        {{data("document/every-record.kmap"), "--no-dynamics", "-o", out("x.png")},
         2,
         "escenas de plataformas"},
    };
    for (const Case& c : cases) {
        const ProgramRun r = render(c.args);
        EXPECT_EQ(r.status, c.status) << c.args.join(' ').toStdString() << ": " << r.err;
        // Looks for a fragment only, so the text around it can change freely.
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    // The cases that name an output all name this one, so a single check after the loop covers
    // them.
    EXPECT_FALSE(QFile::exists(out("x.png")));
}

TEST_F(RenderScene, HostileScenesEndWellWithinTheLimits) {
    // Width 1e9, height 1e300, ladders of 1e300, bodies of 1e7 x 1e7, numbers that are missing or
    // far away, and the largest picture painted: an answer or a message, never a kill.
    struct Case {
        const char* scene;
        // Scenes too wide or too tall are refused with 1; the others have to be painted in spite
        // of their numbers.
        int status;
    } cases[] = {{"ancho", 1}, {"alto", 1}, {"escalera", 0}, {"bloque", 0}, {"lejos", 0}, {"grande", 0}};
    for (const Case& c : cases) {
        const QString png = out(c.scene) + QString(".png");
        const ProgramRun r = render({data("sceneart/hostile.kmundo"), "--scene", c.scene, "-o", png});
        // Checked first, since the status of a killed run says nothing about the scene.
        ASSERT_TRUE(r.finished) << c.scene << ": still running after 10 s";
        EXPECT_FALSE(r.crashed) << c.scene << ": " << r.err;
        EXPECT_EQ(r.status, c.status) << c.scene << ": " << r.err;
        if (c.status == 1) {
            EXPECT_NE(r.err.find("no se puede pintar: el máximo es 8192 px por lado"), std::string::npos)
                << r.err;
            // A refusal must not leave a partial picture behind.
            EXPECT_FALSE(QFile::exists(png));
        } else {
            // The reader takes the size from the header, so the largest picture is not decoded
            // here; a missing file gives an invalid size.
            EXPECT_TRUE(QImageReader(png).size().isValid()) << c.scene;
        }
    }
}
