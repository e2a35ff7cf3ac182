// Buildings over the real built-in packs: pieces resolve to catalogue entries, and the palette
// pictures wait for the pieces' images.
#include "assets/buildingthumbnails.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

using namespace kalidora;

namespace {

template <typename Future> bool waitFor(const Future& future) {
    QDeadlineTimer deadline(120000);
    while (!future.isFinished() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return future.isFinished();
}

AssetCatalog& preparedCatalogue() {
    static AssetCatalog* catalog = [] {
        auto* c = new AssetCatalog;
        waitFor(c->loadDemo());
        return c;
    }();
    return *catalog;
}

} // namespace

TEST(BuildingAssets, PiecesTakeTheCatalogueEntries) {
    AssetCatalog& catalog = preparedCatalogue();
    const Building& garden = *findBuilding("jardin");
    MapDocument doc;
    const StampedBuilding s = stampBuildingRotated(doc, garden, 1000, 800, 0, catalog);
    ASSERT_EQ(s.objects.size(), garden.pieces.size());
    for (const MapObject& o : s.objects) {
        const AssetEntry* entry = catalog.get(o.key);
        ASSERT_NE(entry, nullptr) << o.key;
        EXPECT_EQ(o.name, entry->name);
        EXPECT_EQ(o.ref, entry->ref);
        const PreparedImagePtr image = catalog.loaded(o.key);
        ASSERT_TRUE(image) << o.key;
        EXPECT_EQ(o.w, image->w) << o.key;
        EXPECT_EQ(o.h, image->h) << o.key;
    }
    // The water lilies come from the isometric pack, the rocks from the top-down one.
    bool lilies = false;
    for (const MapObject& o : s.objects)
        lilies |= o.ref.path == "pack/p_waterlilies.png";
    EXPECT_TRUE(lilies);
}

TEST(BuildingAssets, ThumbnailsAreMadeOnceWithTheirImages) {
    AssetCatalog& catalog = preparedCatalogue();
    BuildingThumbnails thumbs(catalog);
    const Building& tower = *findBuilding("torre");
    EXPECT_FALSE(thumbs.cached("torre").has_value());
    QFuture<std::string> first = thumbs.request(tower);
    ASSERT_TRUE(waitFor(first));
    const std::string picture = first.result();
    EXPECT_EQ(picture.rfind("data:image/png;base64,", 0), 0u);
    EXPECT_EQ(thumbs.cached("torre"), picture);
    EXPECT_FALSE(thumbs.cached("torre", 64).has_value());
    // With its furniture the picture differs from the bare schematic.
    EXPECT_NE(picture, buildingThumbnail(tower, kBuildingThumbnailSize, {}));

    QFuture<std::string> again = thumbs.request(tower);
    ASSERT_TRUE(waitFor(again));
    EXPECT_EQ(again.result(), picture);
}

TEST(BuildingAssets, ThumbnailWaitsForImagesStillBeingPrepared) {
    AssetCatalog fresh;
    QFuture<void> loading = fresh.loadDemo();
    BuildingThumbnails thumbs(fresh);
    QFuture<std::string> picture = thumbs.request(*findBuilding("casa-pequena"));
    ASSERT_TRUE(waitFor(picture));
    ASSERT_TRUE(waitFor(loading));
    // Drawn only once every piece was ready: the same picture as from a prepared catalogue.
    BuildingThumbnails ready(preparedCatalogue());
    QFuture<std::string> expected = ready.request(*findBuilding("casa-pequena"));
    ASSERT_TRUE(waitFor(expected));
    EXPECT_EQ(picture.result(), expected.result());
}
