#include <gtest/gtest.h>

#include "document/mapfile.h"
#include "render/maprenderer.h"
#include "renderfixtures.h"

using namespace kalidora;
using namespace kalidora::test;

TEST(MapRendererSmoke, FlatExportOfPlainGrass) {
    MapDocument d = plainDoc(64, 48);
    QImage img = renderDocumentImage(d, plainTerrain(), plainStructures(), 1, "flat", false);
    ASSERT_EQ(img.size(), QSize(64, 48));
    EXPECT_EQ(px(img, 10, 10), QColor(200, 40, 40));
    img.save("/tmp/smoke.png");
}
