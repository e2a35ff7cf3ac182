// The campaign checks, one broken piece of a sound two-zone campaign at a time, and the world the
// "Crear mundo" dialog makes from a campaign (or refuses with its first problems).
#include "generate/scenes/campaignvalidation.h"

#include <gtest/gtest.h>

#include <functional>

#include "base/error.h"
#include "testassets.h"
#include "world/worldfile.h"
#include "world/worldvalidation.h"

using namespace kalidora;

namespace {

// z0-exterior "Aldea — Plaza", z0-b0-interior "Casa 1", z1-exterior, z1-b0-interior; portals: the
// entry and exit of each interior, then the two edges.
const Campaign& sound() {
    // Generated once and never changed: tests that break something take their own copy first.
    static const Campaign c = [] {
        CampaignInput in;
        in.mode = "campana";
        in.buildings = 1;
        in.zones = 2;
        in.seed = "sano";
        return generateCampaign(in, kalidora::testing::packTableAssets());
    }();
    return c;
}

// Copying a campaign copies only the pointers to its documents, so a change made directly would
// reach sound() and every later case. The scene therefore gets a document of its own, and the
// returned reference lasts as long as the scene keeps it.
MapDocument& editDoc(CampaignScene& s) {
    auto copy = std::make_shared<MapDocument>(*s.doc);
    // Taken before the move, which leaves copy empty.
    MapDocument& d = *copy;
    s.doc = std::move(copy);
    return d;
}

// The reference leads into the campaign's list and is lost when that list grows or shrinks.
Portal& portal(Campaign& c, const std::string& id) {
    for (Portal& p : c.portals)
        if (p.id == id) return p;
    throw std::runtime_error("no portal " + id);
}

} // namespace

TEST(CampaignValidation, ASoundCampaignHasNoProblems) {
    // Two zones of one exterior and one interior make 4 scenes. Two doors for each interior and
    // one edge in each direction make 6 portals.
    ASSERT_EQ(sound().scenes.size(), 4u);
    ASSERT_EQ(sound().portals.size(), 6u);
    EXPECT_EQ(validateCampaign(sound()), std::vector<std::string>{});
}

TEST(CampaignValidation, EachBrokenPieceIsNamed) {
    const std::string ext = sound().scenes[0].name, room = sound().scenes[1].name;
    // Read from the campaign, not spelled out, because the second zone's theme, and its names with
    // it, depend on the seed.
    const std::string ext2 = sound().scenes[2].name, room2 = sound().scenes[3].name;
    const std::string entry = "z0-exterior-b0-entry", exit = "z0-b0-interior-exit";
    // The cases below write these two names out in full, so a change of name stops here instead of
    // failing dozens of messages.
    ASSERT_EQ(ext, "Aldea — Plaza");
    ASSERT_EQ(room, "Casa 1");
    // breakIt changes a fresh copy, and message must then be among the problems found.
    struct Case {
        const char* what;
        std::function<void(Campaign&)> breakIt;
        std::string message;
    };
    const Case cases[] = {
        {"version", [](Campaign& c) { c.version = 2; }, "Versión de campaña no soportada: 2"},
        {"no id", [](Campaign& c) { c.scenes[1].id.clear(); }, "Hay una escena sin id"},
        {"same id", [](Campaign& c) { c.scenes[2].id = "z0-exterior"; },
         "Id de escena duplicado: z0-exterior"},
        {"no name", [](Campaign& c) { c.scenes[1].name.clear(); },
         "La escena z0-b0-interior no tiene nombre"},
        {"no doc", [](Campaign& c) { c.scenes[1].doc.reset(); }, "La escena Casa 1 no tiene documento"},
        {"no size", [](Campaign& c) { editDoc(c.scenes[0]).width = 0; },
         "La escena Aldea — Plaza tiene dimensiones no válidas"},
        {"no spawn", [](Campaign& c) { c.scenes[1].spawn.reset(); },
         "La escena Casa 1 no tiene spawn válido"},
        {"spawn not a number",
         [](Campaign& c) {
             c.scenes[1].spawn = Point{NAN, 4};
         },
         "La escena Casa 1 no tiene spawn válido"},
        {"spawn out",
         [](Campaign& c) {
             c.scenes[0].spawn = Point{-5, 10};
         },
         "Spawn: fuera de los límites de «Aldea — Plaza»"},
        {"spawn off the floor",
         [](Campaign& c) {
             // Within the map's limits but outside the room, so the complaint is about the floor
             // and not about the border.
             c.scenes[1].spawn = Point{5, 5};
         },
         "Spawn: cae fuera del suelo de «Casa 1»"},
        {"spawn in water",
         [](Campaign& c) {
             const Point s = *c.scenes[0].spawn;
             // The water goes around the spawn itself, so the spot stays where it was and only the
             // ground under it changes.
             paintEllipse(editDoc(c.scenes[0]), MaskChannel::Water, s.x, s.y, 40, 40, 1, 1);
         },
         "Spawn: cae en agua en «Aldea — Plaza»"},
        {"spawn under a roof",
         [](Campaign& c) {
             const Roof& r = c.scenes[0].doc->roofs.front();
             // The middle of a roof lies well inside the building, whatever its size.
             c.scenes[0].spawn = Point{r.x + r.w / 2, r.y + r.h / 2};
         },
         "Spawn: cae dentro de un edificio en «Aldea — Plaza»"},
        {"portal without id", [&](Campaign& c) { portal(c, exit).id.clear(); }, "Hay un portal sin id"},
        {"portal id twice", [&](Campaign& c) { portal(c, exit).id = entry; }, "Id duplicado: " + entry},
        {"from nowhere", [&](Campaign& c) { portal(c, entry).fromSceneId = "nada"; },
         "El portal " + entry + " sale de una escena inexistente (nada)"},
        {"to nowhere", [&](Campaign& c) { portal(c, entry).toSceneId = "nada"; },
         "El portal " + entry + " llega a una escena inexistente (nada)"},
        {"to itself", [&](Campaign& c) { portal(c, entry).toSceneId = "z0-exterior"; },
         "El portal " + entry + " enlaza una escena consigo misma"},
        {"kind", [&](Campaign& c) { portal(c, entry).kind = "warp"; },
         "El portal " + entry + " tiene un tipo desconocido"},
        {"label", [&](Campaign& c) { portal(c, entry).label.clear(); },
         "El portal " + entry + " no tiene etiqueta"},
        {"size", [&](Campaign& c) { portal(c, entry).h = 0; },
         "El portal " + entry + " no tiene tamaño válido"},
        {"beyond its scene", [&](Campaign& c) { portal(c, entry).x = 1600 - 30; },
         "El portal " + entry + " se sale de los límites de «Aldea — Plaza»"},
        {"no target",
         [&](Campaign& c) {
             // With both coordinates NaN the portal counts as having no target at all. The
             // half-broken target two cases below gets another message.
             portal(c, entry).target = Point{NAN, NAN};
         },
         "El portal " + entry + " no tiene destino"},
        {"target off the floor",
         [&](Campaign& c) {
             portal(c, entry).target = Point{3, 3};
         },
         "El destino del portal " + entry + ": cae fuera del suelo de «Casa 1»"},
        {"target half a number",
         [&](Campaign& c) {
             // One good coordinate means that a target was given, so it is reported as not valid,
             // together with the scene it was meant for.
             portal(c, entry).target = Point{10, NAN};
         },
         "El destino del portal " + entry + ": destino no válido en «Casa 1»"},
        {"no start", [](Campaign& c) { c.scenes[0].start = false; },
         "Debe haber exactamente una escena inicial (hay 0)"},
        {"two starts", [](Campaign& c) { c.scenes[2].start = true; },
         "Debe haber exactamente una escena inicial (hay 2)"},
        {"start inside",
         [](Campaign& c) {
             // The start is moved, not added: with exactly one start left, the count is right and
             // only the kind of scene is wrong.
             c.scenes[0].start = false;
             c.scenes[1].start = true;
         },
         "La escena inicial debe ser un exterior"},
        {"start later",
         [](Campaign& c) {
             // The new start is an exterior and the only one, so what remains wrong is its place
             // in the list.
             c.scenes[0].start = false;
             c.scenes[2].start = true;
         },
         "La escena inicial debe ser la primera de la campaña"},
        {"no way east",
         [](Campaign& c) { std::erase_if(c.portals, [](const Portal& p) { return p.kind == "edge"; }); },
         "La escena «" + ext2 + "» no es alcanzable desde el inicio"},
        {"shared document", [](Campaign& c) { c.scenes[3].doc = c.scenes[1].doc; },
         "El interior «" + room2 + "» reutiliza el documento de otra escena"},
        {"no zone", [](Campaign& c) { c.scenes[1].zoneIndex = 9; },
         "El interior «Casa 1» no tiene exterior en su zona"},
        {"two exits",
         [&](Campaign& c) {
             // A copy, not a reference, because adding to the list may move its portals. It gets a
             // new id so that the second exit is the trouble, not a repeated id.
             Portal again = portal(c, exit);
             again.id = "otra-salida";
             c.portals.push_back(again);
         },
         "El interior «Casa 1» debe tener exactamente una salida (tiene 2)"},
        {"exit elsewhere", [&](Campaign& c) { portal(c, exit).toSceneId = "z1-exterior"; },
         "La salida de «Casa 1» no vuelve a «Aldea — Plaza»"},
        {"no entry", [&](Campaign& c) { portal(c, entry).kind = "edge"; },
         "El interior «Casa 1» debe tener exactamente una entrada (tiene 0)"},
        {"entry from elsewhere", [&](Campaign& c) { portal(c, entry).fromSceneId = "z1-exterior"; },
         "La entrada de «Casa 1» no sale de «Aldea — Plaza»"},
        {"no way in", [&](Campaign& c) { portal(c, entry).fromSceneId = "z1-exterior"; },
         "Falta la ida del exterior «Aldea — Plaza» a «Casa 1»"},
        {"two exit walls",
         [](Campaign& c) {
             // The portals stay as they were. Exits are counted twice, as portals and as door
             // walls in the document, and this breaks only the second count.
             MapDocument& d = editDoc(c.scenes[1]);
             d.walls.push_back(makeWall(0, 0, 50, 0, "door"));
         },
         "El interior «Casa 1» debe tener un único muro de salida (tiene 2)"},
        {"exterior alone",
         [](Campaign& c) {
             // The last scene is the second zone's interior. The portals from and to it go as
             // well, or they would be reported for leading to a scene that no longer exists.
             c.scenes.pop_back();
             std::erase_if(c.portals, [](const Portal& p) {
                 return p.fromSceneId == "z1-b0-interior" || p.toSceneId == "z1-b0-interior";
             });
         },
         "El exterior «" + ext2 + "» no tiene ningún interior de edificio"},
    };
    // Each case starts from the sound campaign, so no breakage carries over into the next.
    for (const Case& k : cases) {
        Campaign c = sound();
        k.breakIt(c);
        const std::vector<std::string> problems = validateCampaign(c);
        // Looks for the message anywhere in the list, since one breakage can have several effects:
        // an entry moved to the other exterior both starts in the wrong scene and leaves the right
        // one without a way in.
        EXPECT_NE(std::find(problems.begin(), problems.end(), k.message), problems.end())
            << k.what << ": wanted «" << k.message << "», got "
            << (problems.empty() ? "none" : problems.front());
    }
}

TEST(CampaignValidation, SomethingElseIsRefusedAlone) {
    Campaign c = sound();
    c.format = "kalidora-maps-world";
    // A wrong version is a problem of its own, yet the whole list must hold just the message about
    // the format: a project of another kind isn't examined further.
    c.version = 7;
    EXPECT_EQ(validateCampaign(c),
              std::vector<std::string>{"El proyecto no es una campaña de Kalidora Maps"});
}

TEST(CampaignWorld, ATownOrACampaignBecomesATopDownWorld) {
    const WorldProject w = createCampaignWorld(sound());
    EXPECT_EQ(w.family, "topdown");
    EXPECT_EQ(w.name, "Campaña de Kalidora");
    EXPECT_EQ(w.seed, "sano");
    EXPECT_EQ(w.theme, "aldea");
    ASSERT_EQ(w.scenes.size(), 4u);
    EXPECT_EQ(w.scenes[0].sceneKind(), "exterior");
    EXPECT_EQ(w.scenes[0].storyRole, "nivel");
    EXPECT_EQ(w.scenes[1].sceneKind(), "interior");
    EXPECT_EQ(w.scenes[1].storyRole, "interior");
    // Compares the pointers: the world shares the campaign's document and doesn't copy it.
    EXPECT_EQ(w.scenes[1].doc(), sound().scenes[1].doc);
    EXPECT_EQ(w.portals, sound().portals);
    EXPECT_EQ(w.story.premise, "Una campaña por zonas enlazadas.");
    ASSERT_EQ(w.story.acts.size(), 1u);
    EXPECT_EQ(w.story.acts[0].title, "Recorrido");
    EXPECT_EQ(w.story.acts[0].scenes.size(), 4u);
    EXPECT_TRUE(w.story.bosses.empty());
    EXPECT_EQ(validateWorld(w), std::vector<std::string>{});

    // The world file keeps it all, the documents included.
    const ParsedWorld back = parseWorld(serializeWorld(w, w.scenes[0].id, {}));
    ASSERT_EQ(back.project.scenes.size(), 4u);
    // Here the contents are compared, because reading the file makes new documents that can't be
    // the same objects.
    EXPECT_EQ(*back.project.scenes[1].doc(), *w.scenes[1].doc());
    EXPECT_EQ(back.project.portals, w.portals);

    // Only the mode changes. The two zones stay, so the premise and the act's title must follow
    // the mode and not the number of zones.
    Campaign town = sound();
    town.mode = "pueblo";
    const WorldProject t = campaignToWorld(town);
    EXPECT_EQ(t.story.premise, "Un pueblo con sus interiores.");
    EXPECT_EQ(t.story.acts[0].title, "El pueblo");
}

TEST(CampaignWorld, AnUnsoundCampaignIsRefusedWithItsFirstThreeProblems) {
    // Four problems for a message that holds three. The version is broken after the names but
    // reported first, so the order is that of the checks: the campaign, then its scenes, then its
    // portals.
    Campaign c = sound();
    c.scenes[1].name.clear();
    c.scenes[3].name.clear();
    c.version = 3;
    c.portals[0].label.clear();
    try {
        createCampaignWorld(c);
        // Reached only when nothing was thrown; without it the test would pass in silence.
        FAIL() << "an unsound campaign made a world";
    } catch (const KalidoraError& e) {
        // The full text is compared, so the absence of the portal's missing label shows that the
        // list stops at three.
        EXPECT_STREQ(e.what(),
                     "Versión de campaña no soportada: 3 · La escena z0-b0-interior no tiene nombre · "
                     "La escena z1-b0-interior no tiene nombre");
    }
}
