// The adventure world: its rooms and acts, the chain of hotspots that lead on once their item is
// used, positions kept inside small rooms, and the pictures it carries.
#include "generate/scenes/adventureworld.h"

#include <gtest/gtest.h>

#include "generate/scenes/adventurepictures.h"
#include "render/surface/surface.h"
#include "testassets.h"
#include "world/worldfile.h"
#include "world/worldvalidation.h"

using namespace kalidora;

namespace {

// Generates small worlds from a seed and a number of rooms and checks how their rooms, items and
// hotspots fit together. The tests get a world from adventure(), look hotspots up by key and
// follow each gotoSceneId to the next room. One test also writes a world out and parses it back to
// see that nothing of the adventure or the story is lost. The last test needs no world: it draws
// the pictures themselves and counts their painted pixels.
WorldProject adventure(double rooms, const std::string& seed = "reloj", double w = 0, double h = 0) {
    AdventureWorldInput in;
    in.seed = seed;
    in.rooms = rooms;
    in.width = w;
    in.height = h;
    return generateAdventureWorld(in, kalidora::testing::packTableAssets());
}

// Returns the first hotspot with that key, or nullptr if the room has none. The pointer looks into
// the scene, so the world must outlive it. The scene has to be an adventure room, as that is not
// checked here.
const Hotspot* hotspot(const Scene& s, const std::string& key) {
    for (const Hotspot& h : s.adventure()->hotspots)
        if (h.key == key) return &h;
    return nullptr;
}

// Keeps the order of the scenes, so one comparison checks their number, names and order.
std::vector<std::string> ids(const std::vector<Scene>& scenes) {
    std::vector<std::string> out;
    for (const Scene& s : scenes)
        out.push_back(s.id);
    return out;
}

} // namespace

TEST(AdventureWorld, TwoRoomsAreTheWorkshopAndTheBalcony) {
    const WorldProject w = adventure(2);
    EXPECT_EQ(w.family, "adventure");
    EXPECT_TRUE(w.portals.empty());
    // An assertion rather than an expectation, because the lines below index both scenes.
    ASSERT_EQ(ids(w.scenes), (std::vector<std::string>{"adv-1", "adv-2"}));
    EXPECT_EQ(w.scenes[0].name, "Taller del relojero");
    EXPECT_EQ(w.scenes[1].name, "Balcón del reloj");
    EXPECT_TRUE(w.scenes[0].start);
    EXPECT_FALSE(w.scenes[1].start);
    EXPECT_EQ(w.scenes[0].storyRole, "inicio");
    EXPECT_EQ(w.scenes[1].storyRole, "final");
    EXPECT_EQ(w.scenes[1].sceneKind(), "interior");
    // There are three acts even with two rooms; the middle one is then empty.
    ASSERT_EQ(w.story.acts.size(), 3u);
    EXPECT_EQ(w.story.acts[0].scenes, std::vector<std::string>{"adv-1"});
    EXPECT_TRUE(w.story.acts[1].scenes.empty()) << "no room between the first and the last";
    EXPECT_EQ(w.story.acts[2].scenes, std::vector<std::string>{"adv-2"});

    const Hotspot* door = hotspot(w.scenes[0], "puerta");
    // Guards both the pointer and the optional use, which are dereferenced next.
    ASSERT_TRUE(door && door->use);
    EXPECT_EQ(door->use->item, "llave-oxidada");
    EXPECT_EQ(door->use->gotoSceneId, "adv-2");
    EXPECT_TRUE(door->use->consume && door->use->removeSelf);
    ASSERT_EQ(w.scenes[0].adventure()->items.size(), 1u);
    EXPECT_EQ(w.scenes[0].adventure()->items[0].name, "Llave oxidada");
    const Hotspot* sealed = hotspot(w.scenes[1], "puerta");
    ASSERT_TRUE(sealed);
    // The last room has a door too, but one without a use, so the chain ends there.
    EXPECT_FALSE(sealed->use);
    EXPECT_TRUE(hotspot(w.scenes[1], "ventana"));
    EXPECT_TRUE(w.scenes[1].adventure()->items.empty());

    // Comparing with an empty list prints the validation messages when the check fails.
    EXPECT_EQ(validateWorld(w), std::vector<std::string>{});
    const ParsedWorld back = parseWorld(serializeWorld(w, "adv-1", {}));
    ASSERT_TRUE(back.project.scenes[0].adventure());
    EXPECT_EQ(*back.project.scenes[0].adventure(), *w.scenes[0].adventure());
    EXPECT_EQ(back.project.story, w.story);
}

TEST(AdventureWorld, EveryRoomButTheLastLeadsOnWithAnItemFoundInIt) {
    const WorldProject w = adventure(4);
    ASSERT_EQ(ids(w.scenes), (std::vector<std::string>{"adv-1", "adv-2", "adv-3", "adv-4"}));
    EXPECT_EQ(w.scenes[1].name, "Biblioteca de la torre");
    EXPECT_EQ(w.scenes[2].name, "Sala de máquinas");
    EXPECT_EQ(w.scenes[1].storyRole, "sala");
    EXPECT_EQ(w.story.acts[1].scenes, (std::vector<std::string>{"adv-2", "adv-3"}));
    // The odd room is opened through the machine and its lever; the third door takes the gear.
    ASSERT_TRUE(hotspot(w.scenes[1], "maquina"));
    EXPECT_FALSE(hotspot(w.scenes[1], "puerta"));
    EXPECT_EQ(hotspot(w.scenes[1], "maquina")->use->item, "palanca");
    EXPECT_EQ(hotspot(w.scenes[2], "puerta")->use->item, "engranaje");
    // Written as i + 1 < size to leave out the last room: with four rooms i runs over 0, 1 and 2,
    // and scenes[i + 1] is in range.
    for (std::size_t i = 0; i + 1 < w.scenes.size(); ++i) {
        const Scene& s = w.scenes[i];
        std::vector<const Hotspot*> leads;
        // A use need not lead anywhere, so only those that name a scene count.
        for (const Hotspot& h : s.adventure()->hotspots)
            if (h.use && h.use->gotoSceneId) leads.push_back(&h);
        ASSERT_EQ(leads.size(), 1u) << s.id;
        EXPECT_EQ(*leads[0]->use->gotoSceneId, w.scenes[i + 1].id);
        ASSERT_EQ(s.adventure()->items.size(), 1u) << s.id;
        // The item lies in the same room as the hotspot that takes it, so no room depends on
        // something left in another.
        EXPECT_EQ(s.adventure()->items[0].ref, leads[0]->use->item) << s.id << " holds what opens it";
        EXPECT_FALSE(s.adventure()->objective.empty());
    }
    for (const Hotspot& h : w.scenes.back().adventure()->hotspots)
        EXPECT_FALSE(h.use && h.use->gotoSceneId) << "the balcony is the end";
}

TEST(AdventureWorld, RoomCountsClampAndEverythingStaysInsideItsRoom) {
    EXPECT_EQ(adventure(1).scenes.size(), 2u);
    EXPECT_EQ(adventure(9).scenes.size(), 4u);
    // A count of 0 gives three rooms, so it is not raised to the minimum of two as 1 is.
    EXPECT_EQ(adventure(0).scenes.size(), 3u);
    for (const double size : {1200.0, 4096.0})
        for (const double rooms : {2.0, 3.0, 4.0}) {
            // The height is three quarters of the width: 1200 x 900 and 4096 x 3072.
            const WorldProject w = adventure(rooms, "dentro", size, size * 0.75);
            for (const Scene& s : w.scenes) {
                // Measures against the size the room ended up with, not the one asked for.
                const double W = s.doc()->width, H = s.doc()->height;
                auto inside = [&](double x, double y, double bw, double bh) {
                    // A box may touch the far edges: x + bw == W still counts as inside.
                    return x >= 0 && y >= 0 && x + bw <= W && y + bh <= H;
                };
                for (const Hotspot& h : s.adventure()->hotspots)
                    EXPECT_TRUE(inside(h.x, h.y, h.w, h.h)) << s.id << " " << h.key;
                for (const AdventureItem& i : s.adventure()->items)
                    EXPECT_TRUE(inside(i.x, i.y, i.w, i.h)) << s.id << " " << i.ref;
            }
        }
}

TEST(AdventurePictures, EachPictureIsAReadableDrawing) {
    const struct {
        AdventurePicture picture;
        int w, h;
    } pictures[] = {{AdventurePicture::Door, 96, 148},    {AdventurePicture::Key, 56, 26},
                    {AdventurePicture::Lever, 48, 68},    {AdventurePicture::Gear, 40, 40},
                    {AdventurePicture::Portrait, 72, 92}, {AdventurePicture::Machine, 104, 116},
                    {AdventurePicture::Manual, 64, 48},   {AdventurePicture::Window, 96, 124}};
    for (const auto& p : pictures) {
        const std::string& svg = adventurePictureSvg(p.picture);
        // The view box must match the listed size exactly, for example "0 0 96 148" for the door.
        const std::string box = "viewBox=\"0 0 " + std::to_string(p.w) + " " + std::to_string(p.h) + "\"";
        EXPECT_NE(svg.find(box), std::string::npos) << svg.substr(0, 120);
        // The surface has the size of the view box, so the picture is drawn at its own scale.
        Surface s(p.w, p.h);
        ASSERT_TRUE(s.drawSvg(QByteArray::fromStdString(svg), 0, 0, p.w, p.h)) << box;
        const ImageData pixels = s.getImageData(0, 0, p.w, p.h);
        int opaque = 0;
        // Pixels are four bytes with alpha last, so starting at 3 in steps of 4 visits each alpha
        // once. Partly transparent pixels count as well.
        for (std::size_t i = 3; i < pixels.data.size(); i += 4)
            opaque += pixels.data[i] > 0;
        // More than a quarter of the area has to be painted: for the key, 56 * 26 / 4 = 364, so at
        // least 365 pixels. A blank or nearly blank drawing fails even though it parsed.
        EXPECT_GT(opaque, p.w * p.h / 4) << box;
    }
}
