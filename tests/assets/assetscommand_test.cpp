// The "assets" and "sample" command-line tools.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "assetfixtures.h"
#include "assets/assetscommand.h"
#include "document/mapfile.h"

namespace kalidora {
namespace {

TEST(AssetsCommand, SummarisesAFolderAndDrawsTheSheet) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    // The image must be written and closed before the command runs, because the command reads the
    // folder from disk.
    QFile good(dir.path() + "/pozo_de_piedra.png");
    ASSERT_TRUE(good.open(QIODevice::WriteOnly));
    good.write(testing::encoded(testing::filled(40, 30, QColor(90, 90, 100)), "png"));
    good.close();
    const std::string sheet = folder + "/hoja.png";

    ::testing::internal::CaptureStdout();
    const int status = runAssetsCommand({"--folder", folder, "--sheet", sheet});
    const std::string out = ::testing::internal::GetCapturedStdout();
    // One JSON line per prepared entry: the 141 built-in ones and the folder's image.
    std::vector<Json> lines;
    // Each pass takes the text from start to the next newline and then steps past it. Text after
    // the last newline is not parsed, so a line counts only once it is terminated.
    std::size_t start = 0;
    for (std::size_t nl; (nl = out.find('\n', start)) != std::string::npos; start = nl + 1)
        lines.push_back(Json::parse(out.substr(start, nl - start)));
    EXPECT_EQ(status, 0);
    // This has to stop the test on empty output, since back() on an empty vector is undefined.
    ASSERT_FALSE(lines.empty());
    // The folder's image is printed after the built-in entries. Its name comes from the file name:
    // pozo_de_piedra.png gives "Pozo De Piedra", with each word capitalised.
    const Json& last = lines.back();
    EXPECT_EQ(last["source"], "user");
    EXPECT_EQ(last["name"], "Pozo De Piedra");
    EXPECT_GT(last["w"].get<int>(), 0);
    for (const Json& line : lines)
        for (const char* key : {"key", "name", "source", "w", "h"}) EXPECT_TRUE(line.contains(key)) << line.dump();
    const QImage picture(QString::fromStdString(sheet));
    EXPECT_FALSE(picture.isNull());
    EXPECT_GT(picture.height(), 200);

    // Status 1 reports a folder that does not exist, while status 2 reports arguments that cannot
    // be used: an option without its value, or an unknown option.
    EXPECT_EQ(runAssetsCommand({"--folder", folder + "/nada"}), 1);
    EXPECT_EQ(runAssetsCommand({"--sheet"}), 2);
    EXPECT_EQ(runAssetsCommand({"--otra", "x"}), 2);
}

TEST(SampleCommand, WritesTheSampleVillage) {
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/aldea.kmap";
    ASSERT_EQ(runSampleCommand({"-o", path}), 0);
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const ParsedMap map = parseMap(file.readAll().toStdString());
    EXPECT_EQ(map.name, "Aldea de ejemplo");
    EXPECT_EQ(map.doc.objects.size(), 66u);
    EXPECT_EQ(map.doc.lights.size(), 5u);
    // Without an output path the command returns the same status 2 as the assets tool does for bad
    // arguments.
    EXPECT_EQ(runSampleCommand({}), 2);
}

} // namespace
} // namespace kalidora
