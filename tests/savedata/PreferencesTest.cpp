// Preferences: defaults, the immediate effects, the file round trip, the hash
// guard, versions, and hostile or damaged "prefs.txt" files.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "core/Device.h"
#include "core/DocumentsFolder.h"
#include "core/Game.h"
#include "graphics/AudioPlayer.h"
#include "graphics/Explosion.h"
#include "graphics/SoundManager.h"
#include "savedata/Preferences.h"
#include "script/LuaRuntime.h"
#include "support/StateGuards.h"
#include "support/TempGameDir.h"

namespace {
float lastLineWidth = -1;
int lightCalls = 0;
bool lastLight = false;

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Device::screenWidth = 1024;
        Device::touchScreenWidth = 1024;
        Device::touchScreenHeight = 600;
        Device::joystickSize = 2.5f;
        Device::putJoysticksInTheMiddleOfTheScreen = false;
        Device::enableExplosionTextures = true;
        Preferences::applyLineWidth = [](float w) { lastLineWidth = w; };
        Preferences::applyTexturedExplosionsEnabled = [](bool on) {
            lightCalls++;
            lastLight = on;
        };
        lastLineWidth = -1;
        lightCalls = 0;
    }
    // What the preferences set as they load: the device's parameters, the
    // explosions switch, the sound and music switches and the hooks.
    DeviceGuard device;
    ExplosionActivationGuard activation;
    SavedValue<bool> soundsEnabled{SoundManager::getInstance()->enabled};
    SavedValue<bool> musicPaused{AudioPlayer::getInstance()->paused};
    PreferenceHooksGuard hooks;
    PreferencesGuard reloadAfterwards;
    Preferences* reload() {
        Preferences::reloadForTests();
        return Preferences::getInstance();
    }
    // A current-version file made of the given lines and a matching guard.
    std::string versionFour(const std::string& lines, int ship = 0) {
        return lines + "prefVersion = 4\nhash = \"" + Preferences::getInstance()->genHash(ship) + "\"\n";
    }
    TempGameDir dir;
};
}  // namespace

TEST_F(PreferencesTest, FirstStartDefaultsAndImmediateEffects) {
    Device::screenWidth = 320;
    SoundManager::getInstance()->enabled = false;
    AudioPlayer::getInstance()->paused = true;
    Explosion::isActivated = false;
    Preferences* p = reload();
    EXPECT_FALSE(p->get_hasDoneTutorial());
    EXPECT_EQ(p->getNickName(), "^3Zorbix ^wfan");
    EXPECT_EQ(p->getLineWidth(), 1);
    EXPECT_EQ(lastLineWidth, 1.0f);
    EXPECT_EQ(lightCalls, 1);
    EXPECT_TRUE(lastLight);
    EXPECT_TRUE(SoundManager::getInstance()->enabled);
    EXPECT_FALSE(AudioPlayer::getInstance()->paused);
    EXPECT_TRUE(Explosion::isActivated);
    EXPECT_EQ(p->getJoysticksPosition(), 3);
    EXPECT_EQ(p->getJoystickStyle(), 1);
    EXPECT_EQ(p->getCustomJoysticksSize(), 2500);
    EXPECT_EQ(p->getVolume(), 5);
    Coord left, right;
    p->getJoysticksCustomPosition(left, right);
    EXPECT_EQ(left.x, 0.3f * 1024);
    EXPECT_EQ(left.y, 0.85f * 600);
    EXPECT_EQ(right.y, 0.15f * 600);
    EXPECT_FALSE(dir.documentExists("prefs.txt"));

    Device::screenWidth = 1024;
    EXPECT_EQ(reload()->getLineWidth(), 2);
    p = Preferences::getInstance();
    p->setLightEnabled(false);
    EXPECT_FALSE(lastLight);
    Device::enableExplosionTextures = false;
    p->setLightEnabled(true);
    EXPECT_FALSE(lastLight);
    EXPECT_TRUE(p->getLightEnabled());
    p->setMusicEnabled(false);
    EXPECT_TRUE(AudioPlayer::getInstance()->paused);
    p->setSoundEffectsEnabled(false);
    EXPECT_FALSE(SoundManager::getInstance()->enabled);
    p->setExplosionEffectEnabled(false);
    EXPECT_FALSE(Explosion::isActivated);
    p->setLineWidth(3);
    EXPECT_EQ(lastLineWidth, 3.0f);
    p->setCampaignMenuOffset(3, 10);
    p->setCampaignMenuOffset(-1, 10);
    EXPECT_EQ(p->getCampaignMenuOffset(3), 0);
    EXPECT_EQ(p->getCampaignMenuOffset(0), 0);
}

TEST_F(PreferencesTest, FileFormat) {
    Preferences* p = reload();
    p->setJoysticksCustomPosition(Coord(123.4567f, -2.5f, 9), Coord(1, 2, 3));
    ASSERT_TRUE(p->save());
    std::string text = dir.readDocument("prefs.txt");
    std::string hash = p->genHash(0);
    EXPECT_EQ(text.find("nickName = \"^3Zorbix ^wfan\"\nhash = \" \"\nlastChosenLevelNumber = 0\n"
                        "reverseJoysticks = false\njoysticksPosition = 3\n"),
              0u)
        << text;
    EXPECT_NE(text.find("\ncustomLeftJoysticksPosition_x = 123456\ncustomLeftJoysticksPosition_y = -2500\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\nmusicAnimationEnabled = true\nprefVersion = 4\nhash = \"" + hash + "\"\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.substr(text.size() - 74), "hash = \"" + hash + "\"\n");
    EXPECT_EQ(hash, Game::encode("tomba!0"));
    EXPECT_FALSE(dir.documentExists("prefs.txt.tmp"));

    Coord left, right;
    reload()->getJoysticksCustomPosition(left, right);
    EXPECT_EQ(left.x, 123.456f);
    EXPECT_EQ(left.y, -2.5f);
    EXPECT_EQ(left.z, 0.0f);
}

TEST_F(PreferencesTest, RoundTripKeepsValuesAndBytes) {
    Preferences* p = reload();
    const std::string nick = "^1\"q\" \\ ]]os.exit(3)--\xC3\xA9";
    p->setNickName(nick);
    p->setShipModelSelected(7);
    p->setDifficultySettings(2);
    p->setLastChosenLevelNumber(5);
    p->setSwapJoysticks(true);
    p->setJoysticksPosition(6);
    p->set_hasDoneTutorial(true);
    p->set_isShowingLocalScores(false);
    p->setNextReplayId(42);
    p->setCustomJoysticksSize(1700);
    p->setHideJoysticks(true);
    p->setJoystickStyle(0);
    p->setVibrationEnabled(false);
    p->setLineWidth(4);
    p->setLastChosenCampaignNumber(2);
    p->setCampaignMenuOffset(1, -345);
    p->setIsScreenReversed(true);
    p->setMusicEnabled(false);
    p->set_muteShootingSounds(true);
    p->setVolume(9);
    p->set_campaignAutoPauseEnabled(true);
    ASSERT_TRUE(p->save());

    p = reload();
    EXPECT_EQ(p->getNickName(), nick);
    EXPECT_EQ(p->getShipModelSelected(), 7);
    EXPECT_EQ(p->getDifficultySettings(), 2);
    EXPECT_EQ(p->getLastChosenLevelNumber(), 5);
    EXPECT_TRUE(p->getSwapJoysticks());
    EXPECT_EQ(p->getJoysticksPosition(), 6);
    EXPECT_TRUE(p->get_hasDoneTutorial());
    EXPECT_FALSE(p->get_isShowingLocalScores());
    EXPECT_EQ(p->getNextReplayId(), 42);
    EXPECT_EQ(p->getCustomJoysticksSize(), 1700);
    EXPECT_TRUE(p->getHideJoysticks());
    EXPECT_EQ(p->getJoystickStyle(), 0);
    EXPECT_FALSE(p->getVibrationEnabled());
    EXPECT_EQ(p->getLineWidth(), 4);
    EXPECT_EQ(lastLineWidth, 4.0f);
    EXPECT_EQ(p->getLastChosenCampaignNumber(), 2);
    EXPECT_EQ(p->getCampaignMenuOffset(1), -345);
    EXPECT_TRUE(p->getIsScreenReversed());
    EXPECT_FALSE(p->getMusicEnabled());
    EXPECT_TRUE(AudioPlayer::getInstance()->paused);
    EXPECT_TRUE(p->get_muteShootingSounds());
    EXPECT_EQ(p->getVolume(), 9);
    EXPECT_TRUE(p->get_campaignAutoPauseEnabled());
    // Saving what was loaded reproduces the file byte for byte (the second
    // line holds the guard as last read, so from the first reload on).
    ASSERT_TRUE(p->save());
    std::string saved = dir.readDocument("prefs.txt");
    ASSERT_TRUE(reload()->save());
    EXPECT_EQ(dir.readDocument("prefs.txt"), saved);
    EXPECT_EQ(Preferences::getInstance()->getNickName(), nick);
}

// A file as earlier versions of the game wrote it (no escapes anywhere).
TEST_F(PreferencesTest, ExistingFilesLoadUnchanged) {
    dir.writeDocument("prefs.txt",
                      "nickName = \"^2Old ^7timer\"\nhash = \" \"\nlastChosenLevelNumber = 3\n"
                      "reverseJoysticks = true\njoysticksPosition = 2\nhasDoneTutorial = true\n"
                      "shipModelSelected = 4\ncustomLeftJoysticksPosition_x = 307200\n"
                      "customLeftJoysticksPosition_y = 510000\nlineWidth = 3\n" +
                          versionFour("", 4));
    Preferences* p = reload();
    EXPECT_EQ(p->getNickName(), "^2Old ^7timer");
    EXPECT_EQ(p->getLastChosenLevelNumber(), 3);
    EXPECT_TRUE(p->getSwapJoysticks());
    EXPECT_EQ(p->getJoysticksPosition(), 2);
    EXPECT_EQ(p->getShipModelSelected(), 4);
    EXPECT_EQ(p->getLineWidth(), 3);
    Coord left, right;
    p->getJoysticksCustomPosition(left, right);
    EXPECT_EQ(left.x, 307.2f);
    EXPECT_EQ(right.x, 0.3f * 1024);  // absent: the default
}

TEST_F(PreferencesTest, VersionAndGuard) {
    // Below version 4, or without a version, the whole file is ignored.
    for (const char* version : {"prefVersion = 3\n", "", "prefVersion = 'x'\n"}) {
        dir.writeDocument("prefs.txt", std::string("nickName = \"other\"\nhasDoneTutorial = true\n") + version);
        Preferences* p = reload();
        EXPECT_EQ(p->getNickName(), "^3Zorbix ^wfan") << version;
        EXPECT_FALSE(p->get_hasDoneTutorial()) << version;
    }
    // A current file without the tutorial key counts as done.
    dir.writeDocument("prefs.txt", versionFour("volume = 2\n"));
    EXPECT_TRUE(reload()->get_hasDoneTutorial());
    EXPECT_EQ(Preferences::getInstance()->getVolume(), 2);
    // A ship edited without its guard falls back to 0; the rest stays.
    dir.writeDocument("prefs.txt", versionFour("shipModelSelected = 5\nvolume = 7\n", 4));
    EXPECT_EQ(reload()->getShipModelSelected(), 0);
    EXPECT_EQ(Preferences::getInstance()->getVolume(), 7);
    // Mistyped keys take their defaults; a number is a valid string.
    dir.writeDocument("prefs.txt", versionFour("volume = 'loud'\nhideJoysticks = 1\nnickName = 12\n"));
    Preferences* p = reload();
    EXPECT_EQ(p->getVolume(), 5);
    EXPECT_FALSE(p->getHideJoysticks());
    EXPECT_EQ(p->getNickName(), "12");
}

// A value that would stop an index or a division (a ship, a difficulty, a
// level or chapter number, a stick size or replay number below 1) takes its
// default, and the file goes aside at the first save; every other value is
// taken as it stands, and the file with it.
TEST_F(PreferencesTest, OnlyValuesThatWouldFaultTakeTheirDefaults) {
    struct Case {
        const char* line;
        int (Preferences::*get)();
        int expected;
        bool taken;  // the file is read whole: nothing goes aside
    } cases[] = {
        {"difficultySettings = 3", &Preferences::getDifficultySettings, 0, false},
        {"difficultySettings = -1", &Preferences::getDifficultySettings, 0, false},
        {"difficultySettings = 2", &Preferences::getDifficultySettings, 2, true},
        {"customJoysticksSize = 0", &Preferences::getCustomJoysticksSize, 2500, false},
        {"customJoysticksSize = -3", &Preferences::getCustomJoysticksSize, 2500, false},
        {"customJoysticksSize = 1", &Preferences::getCustomJoysticksSize, 1, true},
        {"customJoysticksSize = 2147483647", &Preferences::getCustomJoysticksSize, 2147483647, true},
        {"lastChosenLevelNumber = 8", &Preferences::getLastChosenLevelNumber, 0, false},
        {"lastChosenLevelNumber = -1", &Preferences::getLastChosenLevelNumber, 0, false},
        {"lastChosenCampaignNumber = 3", &Preferences::getLastChosenCampaignNumber, 0, false},
        {"nextReplayId = 0", &Preferences::getNextReplayId, 1, false},
        {"nextReplayId = -40", &Preferences::getNextReplayId, 1, false},
        {"nextReplayId = 17", &Preferences::getNextReplayId, 17, true},
        {"joysticksPosition = 7", &Preferences::getJoysticksPosition, 7, true},
        {"joysticksPosition = -1", &Preferences::getJoysticksPosition, -1, true},
        {"lineWidth = 0", &Preferences::getLineWidth, 0, true},
        {"lineWidth = 5", &Preferences::getLineWidth, 5, true},
        {"lineWidth = -7", &Preferences::getLineWidth, -7, true},
        {"joystickStyle = 9", &Preferences::getJoystickStyle, 9, true},
        {"volume = -4", &Preferences::getVolume, -4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        myRemoveForDocument("prefs.txt.bad");
        dir.writeDocument("prefs.txt", versionFour(std::string(c.line) + "\n"));
        Preferences* p = reload();
        EXPECT_EQ((p->*c.get)(), c.expected);
        ASSERT_TRUE(p->save());
        EXPECT_EQ(dir.documentExists("prefs.txt.bad"), !c.taken);
    }
    struct Offset {
        const char* text;
        int value;
    } offsets[] = {{"2147483647", 2147483647}, {"-2147483647", -2147483647}, {"1000001", 1000001}};
    for (const Offset& o : offsets) {
        dir.writeDocument("prefs.txt", versionFour(std::string("campaign2MenuOffset = ") + o.text + "\n"));
        EXPECT_EQ(reload()->getCampaignMenuOffset(2), o.value);
    }
    // A ship beyond the last model, even with a matching guard.
    dir.writeDocument("prefs.txt", versionFour("shipModelSelected = 9\n", 9));
    EXPECT_EQ(reload()->getShipModelSelected(), 0);
}

TEST_F(PreferencesTest, HostileFilesLoadDefaultsAndHarmNothing) {
    std::string bytecode;
    {
        lua_State* L = luaL_newstate();
        luaL_openlibs(L);
        luaL_dostring(L, "return string.dump(loadstring('prefVersion = 4 volume = 1'))");
        size_t n = 0;
        const char* b = lua_tolstring(L, -1, &n);
        bytecode.assign(b, n);
        lua_close(L);
    }
    std::string valid = versionFour("volume = 1\nnickName = \"fine\"\n");
    struct Case {
        const char* name;
        std::string text;
        int volume;  // what survives: assignments made before the file stopped
    } cases[] = {
        {"calls os.execute", "prefVersion = 4\nvolume = 1\nos.execute('touch pwned')\nvolume = 2\n", 1},
        {"calls io", "prefVersion = 4\nio.open('pwned', 'w')\n", 5},
        {"requires", "prefVersion = 4\nvolume = 1\nrequire('/data/entities/LuaEntity')\n", 1},
        {"loops for ever", "prefVersion = 4\nvolume = 1\nwhile true do end\n", 1},
        {"recurses", "prefVersion = 4\nvolume = 1\nlocal function f() return 1 + f() end f()\n", 1},
        {"eats memory", "prefVersion = 4\nvolume = 1\nt = {} for i = 1, 100000000 do t[i] = i end\n", 1},
        {"grows a string", "prefVersion = 4\nvolume = 1\ns = 'x' while true do s = s .. s end\n", 1},
        {"is bytecode", bytecode, 5},
        {"is truncated", valid.substr(0, valid.size() / 2) + "nickName = \"unfinished", 5},
        {"is empty", "", 5},
        {"is binary noise", std::string("\0\xff\x1bLua\x51\0", 8), 5},
    };
    for (const Case& c : cases) {
        dir.writeDocument("prefs.txt", c.text);
        Preferences* p = reload();
        EXPECT_EQ(p->getVolume(), c.volume) << c.name;
        EXPECT_NE(p->getNickName(), "fine") << c.name;
        EXPECT_FALSE(dir.documentExists("pwned")) << c.name;
        // The next save rewrites a clean file.
        ASSERT_TRUE(p->save()) << c.name;
        EXPECT_EQ(reload()->getVolume(), c.volume) << c.name;
    }
}

TEST_F(PreferencesTest, FailedSaveLeavesTheOldFile) {
    Preferences* p = reload();
    p->setVolume(8);
    ASSERT_TRUE(p->save());
    std::string before = dir.readDocument("prefs.txt");
    // The temporary file cannot be made (a folder holding a file stands at
    // its name): the save says so and changes nothing.
    ASSERT_EQ(mkdir((dir.root + "/data/prefs.txt.tmp").c_str(), 0755), 0);
    dir.writeDocument("prefs.txt.tmp/keep", "");
    p->setVolume(1);
    EXPECT_FALSE(p->save());
    EXPECT_EQ(dir.readDocument("prefs.txt"), before);
    EXPECT_EQ(std::system(("rm -r '" + dir.root + "/data/prefs.txt.tmp'").c_str()), 0);
    // The rename cannot replace the old entry: the temporary file goes away.
    std::string moved = dir.root + "/data/moved.txt";
    ASSERT_EQ(rename((dir.root + "/data/prefs.txt").c_str(), moved.c_str()), 0);
    ASSERT_EQ(mkdir((dir.root + "/data/prefs.txt").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((dir.root + "/data/prefs.txt/keep").c_str(), 0755), 0);
    EXPECT_FALSE(p->save());
    EXPECT_FALSE(dir.documentExists("prefs.txt.tmp"));
    EXPECT_TRUE(dir.documentExists("prefs.txt/keep"));
}

// A coordinate is written as x * 1000 truncated toward zero; one read from the
// file is written back as it was read, so a position saved and read back any
// number of times never moves, anywhere on the screen and far beyond it.
TEST_F(PreferencesTest, CoordinatesAreTruncatedAndNeverDrift) {
    struct Case {
        float x;
        int written;
    } cases[] = {
        {123.4567f, 123456},
        {-123.4567f, -123456},
        {0.2509999f, 250},
        {-0.2509999f, -250},
        {0.0009f, 0},
        {-0.0009f, 0},
        {1e12f, 2147483647},
        {-1e12f, -2147483647 - 1},
        {NAN, 0},
        {1023.9999f, 1023999},
        {599.9f, 599900},
        {0.001f, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrefValue::toThousandths(c.x), c.written) << c.x;

    // Every whole thousandth on and well beyond a screen comes back as itself.
    int drifted = 0, first = 0;
    for (int t = -16000000; t <= 16000000; t++)
        if (PrefValue::toThousandths(PrefValue::fromThousandths(t)) != t && drifted++ == 0)
            first = t;
    EXPECT_EQ(drifted, 0) << "first at " << first;
    // Any float, once saved and read, reads back the same for ever: floats
    // between -4096 and 4096 a few dozen apart, and far out.
    int moved = 0;
    float firstMoved = 0;
    auto check = [&](float x) {
        float once = PrefValue::fromThousandths(PrefValue::toThousandths(x));
        float twice = PrefValue::fromThousandths(PrefValue::toThousandths(once));
        if (twice != once && moved++ == 0)
            firstMoved = x;
    };
    for (uint32_t bits = 0; bits <= 0x45800000u; bits += 131) {
        float x;
        std::memcpy(&x, &bits, sizeof x);
        check(x);
        check(-x);
    }
    for (float x = 4096.0f; x < 2.2e6f; x *= 1.0000037f) {
        check(x);
        check(-x);
    }
    EXPECT_EQ(moved, 0) << "first at " << firstMoved;

    dir.writeDocument("prefs.txt", versionFour("customLeftJoysticksPosition_x = 251\n"
                                               "customRightJoysticksPosition_y = -9999999\n"));
    std::string saved;
    for (int cycle = 0; cycle < 3; cycle++) {
        ASSERT_TRUE(reload()->save());
        saved = dir.readDocument("prefs.txt");
    }
    EXPECT_NE(saved.find("\ncustomLeftJoysticksPosition_x = 251\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\ncustomRightJoysticksPosition_y = -9999999\n"), std::string::npos) << saved;
    // A position set between thousandths is truncated once, then stays.
    Preferences* p = Preferences::getInstance();
    p->setJoysticksCustomPosition(Coord(511.9996f, 0.0f, 0), Coord(-0.0015f, 599.9999f, 0));
    for (int cycle = 0; cycle < 3; cycle++) {
        ASSERT_TRUE(Preferences::getInstance()->save());
        saved = dir.readDocument("prefs.txt");
        EXPECT_NE(saved.find("\ncustomLeftJoysticksPosition_x = 511999\n"), std::string::npos) << saved;
        EXPECT_NE(saved.find("\ncustomRightJoysticksPosition_x = -1\n"), std::string::npos) << saved;
        EXPECT_NE(saved.find("\ncustomRightJoysticksPosition_y = 599999\n"), std::string::npos) << saved;
        reload();
    }
}

// The nickname is stored as given, and a string read from the file keeps
// every byte (up to a zero byte, where a script string ends for the reader);
// it stays escaped in the file, so that the file reads back whole.
TEST_F(PreferencesTest, TheNicknameIsStoredAsGiven) {
    struct Case {
        std::string stored;  // as a script string literal
        std::string loaded;
        bool whole;  // the file is taken whole (a save keeps every byte)
    } cases[] = {
        {"'" + std::string(1000, 'n') + "'", std::string(1000, 'n'), true},
        {"'^1" + std::string(30, 'n') + "'", "^1" + std::string(30, 'n'), true},
        {"'a\\1b\\127c'",
         "a\x01"
         "b\x7f"
         "c",
         true},
        {"'a\\1b\\0d'",
         "a\x01"
         "b",
         false},
        {"'\\n\\t\\31\\127'", "\n\t\x1f\x7f", true},
        {"''", "", true},
        {"'caf\\195\\169 ok'", "caf\xC3\xA9 ok", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        myRemoveForDocument("prefs.txt.bad");
        dir.writeDocument("prefs.txt", versionFour("nickName = " + c.stored + "\n"));
        Preferences* p = reload();
        EXPECT_EQ(p->getNickName(), c.loaded);
        // Saved and read back the same, and the file was taken whole.
        ASSERT_TRUE(p->save());
        EXPECT_EQ(reload()->getNickName(), c.loaded);
        EXPECT_EQ(dir.documentExists("prefs.txt.bad"), !c.whole);
    }
    for (const std::string& name : {std::string("two\nlines\r\x7f"), std::string(""), std::string("\x01"),
                                    std::string(300, 'z'), std::string("\"]]\\ end")}) {
        Preferences* p = Preferences::getInstance();
        p->setNickName(name);
        EXPECT_EQ(p->getNickName(), name);
        ASSERT_TRUE(p->save());
        EXPECT_EQ(dir.readDocument("prefs.txt").find('\r'), std::string::npos);
        EXPECT_EQ(reload()->getNickName(), name);
    }
}

// A file larger than any the game writes is refused whole and left in place.
TEST_F(PreferencesTest, OversizedFileIsRefusedAndKept) {
    std::string text = versionFour("volume = 1\n-- " + std::string(64 * 1024, '-') + "\n");
    dir.writeDocument("prefs.txt", text);
    EXPECT_EQ(reload()->getVolume(), 5);
    EXPECT_EQ(dir.readDocument("prefs.txt"), text);
    // A file as the game writes it is far below the limit; the refused one
    // is kept aside.
    ASSERT_TRUE(Preferences::getInstance()->save());
    EXPECT_LT(dir.readDocument("prefs.txt").size(), 2048u);
    EXPECT_EQ(dir.readDocument("prefs.txt.bad"), text);
}

// A file that did not read whole (a statement that does not run, a fifo), or
// that reads but holds what a save would not write back (no version or one
// the game does not read, a name it does not know, a value it ignores or
// corrects), is used as far as the reader takes it and moved whole to
// "prefs.txt.bad", over an older one, right before the first save writes a
// new one; loading alone changes nothing. A file the game takes whole, or
// none, is simply written.
TEST_F(PreferencesTest, AFileNotTakenWholeIsMovedAsideAtTheFirstSave) {
    const std::string path = dir.root + "/data/prefs.txt";
    const std::string broken = "nickName = \"Mine\"\nprefVersion = 4\nvolume = 3\nlineWidth = = 2\n";
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* bad;  // what prefs.txt.bad holds after the saves; null: none
        int volume;       // as loaded
    } cases[] = {
        {"bad statement", [&] { dir.writeDocument("prefs.txt", broken); }, broken.c_str(), 5},
        {"stops half way",
         [&] { dir.writeDocument("prefs.txt", versionFour("volume = 3\n") + "error('x')\nvolume = 4\n"); }, "", 3},
        {"fifo", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, "", 5},
        {"no version", [&] { dir.writeDocument("prefs.txt", "nickName = \"Mine\"\nvolume = 3\n"); }, "", 5},
        {"version 3", [&] { dir.writeDocument("prefs.txt", "volume = 3\nprefVersion = 3\n"); }, "", 5},
        {"version 5", [&] { dir.writeDocument("prefs.txt", "volume = 3\nprefVersion = 5\n"); }, "", 3},
        {"unknown name", [&] { dir.writeDocument("prefs.txt", versionFour("volume = 3\nvolumme = 4\n")); }, "", 3},
        {"position without its axis",
         [&] { dir.writeDocument("prefs.txt", versionFour("volume = 3\ncustomLeftJoysticksPosition = 5\n")); }, "", 3},
        {"wrong type", [&] { dir.writeDocument("prefs.txt", versionFour("volume = 3\nhideJoysticks = 1\n")); }, "", 3},
        {"out of range", [&] { dir.writeDocument("prefs.txt", versionFour("volume = 3\ndifficultySettings = 7\n")); },
         "", 3},
        {"ship without its guard",
         [&] { dir.writeDocument("prefs.txt", versionFour("volume = 3\nshipModelSelected = 5\n")); }, "", 3},
        {"nickname as it stands",
         [&] { dir.writeDocument("prefs.txt", versionFour("volume = 3\nnickName = 'a\\1b'\n")); }, nullptr, 3},
        {"values taken as they stand",
         [&] { dir.writeDocument("prefs.txt", versionFour("volume = 3\njoysticksPosition = 7\nlineWidth = 0\n")); },
         nullptr, 3},
        {"good file", [&] { dir.writeDocument("prefs.txt", versionFour("volume = 3\n")); }, nullptr, 3},
        {"values as the readers take them",
         [&] { dir.writeDocument("prefs.txt", "volume = '3'\nnickName = 12\nprefVersion = '4'\n"); }, nullptr, 3},
        {"sets nothing", [&] { dir.writeDocument("prefs.txt", "-- nothing yet\n"); }, nullptr, 5},
        {"missing", [] {}, nullptr, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(std::system(("rm -rf '" + path + "' '" + path + ".bad'").c_str()), 0);
        dir.writeDocument("prefs.txt.bad", "older\n");
        c.make();
        struct stat before = {};
        bool existed = lstat(path.c_str(), &before) == 0;
        // (A test reading the fifo would wait for ever.)
        bool regular = existed && S_ISREG(before.st_mode);
        std::string bytes = regular ? dir.readDocument("prefs.txt") : "";
        Preferences* p = reload();
        EXPECT_EQ(p->getVolume(), c.volume);
        struct stat loaded;
        ASSERT_EQ(lstat(path.c_str(), &loaded) == 0, existed);
        EXPECT_TRUE(!existed || loaded.st_ino == before.st_ino);
        if (regular) {
            EXPECT_EQ(dir.readDocument("prefs.txt"), bytes);
        }
        for (int volume : {7, 8}) {
            p->setVolume(volume);
            testing::internal::CaptureStderr();
            EXPECT_TRUE(p->save());
            EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        }
        if (c.bad && existed && !regular) {
            struct stat moved;
            ASSERT_EQ(lstat((path + ".bad").c_str(), &moved), 0);
            EXPECT_TRUE(S_ISFIFO(moved.st_mode));
        } else if (c.bad) {
            EXPECT_EQ(dir.readDocument("prefs.txt.bad"), *c.bad ? std::string(c.bad) : bytes);
        } else {
            EXPECT_EQ(dir.readDocument("prefs.txt.bad"), "older\n");
        }
        // The file written in its place is taken whole: the next save moves
        // nothing.
        ASSERT_EQ(std::system(("rm -rf '" + path + ".bad'").c_str()), 0);
        EXPECT_EQ(reload()->getVolume(), 8);
        ASSERT_TRUE(Preferences::getInstance()->save());
        EXPECT_FALSE(dir.documentExists("prefs.txt.bad"));
    }
    EXPECT_EQ(Preferences::getInstance()->getNickName(), "^3Zorbix ^wfan");
}

// A file that did not read and cannot be moved aside (a folder holding a
// file stands at "prefs.txt.bad"), or that does not open, is kept byte for
// byte: the session uses what was read, and every save says it was not made.
TEST_F(PreferencesTest, AFileThatCannotBeMovedAsideIsNeverWritten) {
    const std::string path = dir.root + "/data/prefs.txt";
    const std::string broken = versionFour("volume = 3\n") + "lineWidth = = 2\n";
    struct Case {
        const char* name;
        std::function<void()> make;
        std::string line;
    } cases[] = {
        {"cannot be moved",
         [&] {
             dir.writeDocument("prefs.txt", broken);
             ASSERT_EQ(mkdir((path + ".bad").c_str(), 0700), 0);
             dir.writeDocument("prefs.txt.bad/x", "");
         },
         "cannot save " + path + ": it did not read and cannot be moved to " + path + ".bad: " + strerror(EISDIR)},
        {"not taken whole, cannot be moved",
         [&] {
             dir.writeDocument("prefs.txt", versionFour("volume = 3\nvolumme = 4\n"));
             ASSERT_EQ(mkdir((path + ".bad").c_str(), 0700), 0);
             dir.writeDocument("prefs.txt.bad/x", "");
         },
         "cannot save " + path + ": it did not read and cannot be moved to " + path + ".bad: " + strerror(EISDIR)},
        // A link to itself never opens, for root too.
        {"does not open", [&] { ASSERT_EQ(symlink("prefs.txt", path.c_str()), 0); },
         "cannot save " + path + ": " + strerror(ELOOP)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(std::system(("rm -rf '" + path + "' '" + path + ".bad'").c_str()), 0);
        c.make();
        struct stat before;
        ASSERT_EQ(lstat(path.c_str(), &before), 0);
        std::string bytes = dir.readDocument("prefs.txt");
        Preferences* p = reload();
        int failed = failedDocumentSaves();
        for (int volume : {7, 8, 9}) {
            p->setVolume(volume);
            testing::internal::CaptureStderr();
            EXPECT_FALSE(p->save());
            EXPECT_EQ(testing::internal::GetCapturedStderr(), c.line + "\n");
        }
        EXPECT_EQ(failedDocumentSaves(), failed + 3);
        EXPECT_EQ(p->getVolume(), 9);
        struct stat after;
        ASSERT_EQ(lstat(path.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(dir.readDocument("prefs.txt"), bytes);
        EXPECT_FALSE(dir.documentExists("prefs.txt.tmp"));
    }
}
