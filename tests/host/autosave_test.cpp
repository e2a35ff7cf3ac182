/*
 * Takes the single autosave slot through reading, writing and clearing, and checks where it lives.
 * The first two tests use the data folder that the fixture sets through an environment variable.
 * The Linux test blanks that variable and follows the platform's own rules instead.
 */
#include "hostfixture.h"

using namespace kalidora;
using namespace kalidora::testing;

TEST_F(HostTest, AutosaveSlotLifecycle) {
    const fs::path slot = at("datos/com.kalidora.maps/autosave.kmap");
    EXPECT_EQ(autosaveSlotPath(), slot.string());
    const auto before = host::autosaveRead();
    ASSERT_TRUE(before.ok) << before.error;
    // An absent slot is a successful read without a value, not an error.
    EXPECT_FALSE(before.value);
    EXPECT_FALSE(fs::exists(slot.parent_path())); // made by the first write, not by reading

    ASSERT_TRUE(host::autosaveWrite("{\"app\":\"kalidora-maps-world\"}").ok);
    ASSERT_TRUE(host::autosaveWrite("{\"app\":\"kalidora-maps\"}").ok);
    EXPECT_EQ(host::autosaveRead().value, "{\"app\":\"kalidora-maps\"}");
    // Only the slot may remain after two writes, with no temporary file beside it.
    EXPECT_EQ(entryNames(slot.parent_path()), std::vector<std::string>{"autosave.kmap"});

    EXPECT_TRUE(host::autosaveClear().ok);
    // Clearing twice checks that a slot already gone counts as success.
    EXPECT_TRUE(host::autosaveClear().ok);
    EXPECT_FALSE(fs::exists(slot));
    EXPECT_FALSE(host::autosaveRead().value);
}

TEST_F(HostTest, AutosaveFailures) {
    const fs::path slot = at("datos/com.kalidora.maps/autosave.kmap");
    writeBytes(slot, "caf\xE9");
    EXPECT_TRUE(errorOf(host::autosaveRead()).starts_with("autoguardado: "));

    // A folder in the slot's place is neither overwritten nor removed.
    fs::remove(slot);
    // Creating the inner file turns the slot's own path into a folder.
    writeBytes(slot / "dentro.txt", "x");
    EXPECT_TRUE(errorOf(host::autosaveWrite("x")).starts_with("autoguardado: "));
    EXPECT_TRUE(errorOf(host::autosaveClear()).starts_with("autoguardado: "));
    EXPECT_EQ(readBytes(slot / "dentro.txt"), "x");
}

#if defined(__linux__)
TEST_F(HostTest, DataFolderFollowsThePlatformWhenNotOverridden) {
    // An empty value must count as not set. This object is destroyed before tear-down, so the
    // fixture's value returns first.
    ScopedEnv own("KALIDORA_MAPS_DATA_DIR", "");
    {
        ScopedEnv xdg("XDG_DATA_HOME", str("xdg"));
        EXPECT_EQ(appDataFolder(), str("xdg") + "/com.kalidora.maps");
        EXPECT_EQ(autosaveSlotPath(), str("xdg") + "/com.kalidora.maps/autosave.kmap");
    }
    {
        // A relative XDG_DATA_HOME is ignored, and the folder under HOME is used.
        ScopedEnv xdg("XDG_DATA_HOME", "relativa/no/vale");
        ScopedEnv home("HOME", str("casa"));
        EXPECT_EQ(appDataFolder(), str("casa") + "/.local/share/com.kalidora.maps");
    }
    ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
    ScopedEnv home("HOME", std::nullopt);
    std::string why;
    EXPECT_FALSE(appDataFolder(&why));
    EXPECT_FALSE(why.empty());
    // The commands must pass on the very reason that appDataFolder gives.
    EXPECT_EQ(errorOf(host::autosaveRead()), "sin carpeta de datos: " + why);
    for (const CommandResult& r : {host::autosaveWrite("x"), host::autosaveClear()})
        EXPECT_EQ(errorOf(r), "sin carpeta de datos: " + why);
}
#endif
