// The preferences: 35 typed options, saved as assignments in "prefs.txt" and
// read back in a sandboxed script state.
#include "savedata/Preferences.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>

#include "core/Device.h"
#include "core/DocumentsFolder.h"
#include "core/Game.h"
#include "core/Joysticks.h"
#include "core/PlayContext.h"
#include "core/Vibrator.h"
#include "graphics/AudioPlayer.h"
#include "graphics/Explosion.h"
#include "graphics/SoundManager.h"
#include "levelplay/PlaySettings.h"
#include "script/LuaCommon.h"

// Under this name in the documents folder; save moves a file it cannot take whole aside before
// writing.
static const char* const fileName = "prefs.txt";
// load applies the file's values only when its prefVersion is at least this. An older file leaves
// every option at its default, and takesWhole then refuses it because the version numbers differ.
static const int fileVersion = 4;
// Far above any file the game writes (about 1.5 KiB): a larger one is
// refused whole, before it is parsed.
static const size_t maxFileSize = 64 * 1024;

Preferences* Preferences::instance = nullptr;
// Empty until assigned from outside; setLineWidth and setLightEnabled skip the call while they are
// null.
void (*Preferences::applyLineWidth)(float) = nullptr;
void (*Preferences::applyTexturedExplosionsEnabled)(bool) = nullptr;

// Every constructor appends the option to the current instance's table. Preferences therefore sets
// instance before making any option. The table's order is the order the options are written, and
// the Preferences destructor deletes each entry.
PrefValue::PrefValue(std::string key_, bool value, bool defaultValue)
    : boolValue(value), boolDefault(defaultValue), key(key_), type(TYPE_BOOL) {
    addToList();
}

PrefValue::PrefValue(std::string key_, int value, int defaultValue)
    : intValue(value), intDefault(defaultValue), key(key_), type(TYPE_INT) {
    addToList();
}

PrefValue::PrefValue(std::string key_, std::string value, std::string defaultValue)
    : stringValue(value), stringDefault(defaultValue), key(key_), type(TYPE_STRING) {
    addToList();
}

PrefValue::PrefValue(std::string key_, Coord value, Coord defaultValue)
    : coordValue(value), coordDefault(defaultValue), key(key_), type(TYPE_COORD) {
    addToList();
}

void PrefValue::addToList() { Preferences::instance->table.push_back(this); }

int PrefValue::toThousandths(float v) {
    // Exact in double: a float's 24 bits times 1000 fit in 53.
    double scaled = (double)v * 1000.0;
    if (scaled != scaled)
        return 0;
    if (scaled >= 2147483647.0)
        return 2147483647;
    if (scaled <= -2147483648.0)
        return -2147483647 - 1;
    int truncated = (int)scaled;
    // A value read as t thousandths is the float nearest t / 1000, which may
    // lie just short of it: the truncation would give the next thousandth
    // toward zero, and the position would creep a thousandth a save. The
    // thousandth away from zero is written when it reads back as this value.
    if (fromThousandths(truncated) == v || (double)truncated == scaled)
        return truncated;
    int away = scaled > 0 ? truncated + 1 : truncated - 1;
    return fromThousandths(away) == v ? away : truncated;
}

// The division is done in double and then rounded once to the nearest float, the value
// toThousandths compares against.
float PrefValue::fromThousandths(int thousandths) { return (float)(thousandths / 1000.0); }

// One "key = value" line per option, two for a coordinate (key_x and key_y, in thousandths). The
// result is false when any print fails, and for a type outside the four cases.
bool PrefValue::write(FILE* f) {
    switch (type) {
    case TYPE_BOOL: return fprintf(f, "%s = %s\n", key.c_str(), boolValue ? "true" : "false") > 0;
    case TYPE_INT: return fprintf(f, "%s = %i\n", key.c_str(), intValue) > 0;
    case TYPE_STRING:
        return fprintf(f, "%s = ", key.c_str()) > 0 && fputs(quoteForDocument(stringValue).c_str(), f) >= 0 &&
               fputc('\n', f) != EOF;
    case TYPE_COORD:
        return fprintf(f, "%s_x = %i\n", key.c_str(), toThousandths(coordValue.x)) > 0 &&
               fprintf(f, "%s_y = %i\n", key.c_str(), toThousandths(coordValue.y)) > 0;
    }
    return false;
}

void PrefValue::load(lua_State* L) {
    switch (type) {
    case TYPE_BOOL: readBoolean(L, key, &boolValue, boolDefault); break;
    case TYPE_INT: readNumber(L, key, &intValue, intDefault); break;
    case TYPE_STRING: readString(L, key, &stringValue); break;
    // Whatever readNumber yields, default included, passes through fromThousandths. A coordinate
    // therefore always comes back on a thousandth grid, even one missing from the file.
    case TYPE_COORD: {
        int x = 0, y = 0;
        readNumber(L, key + "_x", &x, toThousandths(coordDefault.x));
        readNumber(L, key + "_y", &y, toThousandths(coordDefault.y));
        coordValue.x = fromThousandths(x);
        coordValue.y = fromThousandths(y);
        break;
    }
    }
}

// The lower folders read (and the sticks store) these settings through hooks,
// all connected by connectHooks().
namespace playerSetting {

// Each hook asks getInstance on every call. Hooks follow the instance that is current, including
// one rebuilt by reloadForTests, and create it if none exists yet.
static int preferredDifficulty() { return Preferences::getInstance()->getDifficultySettings(); }
static bool shootingSoundsMuted() { return Preferences::getInstance()->get_muteShootingSounds(); }
static bool vibrationEnabled() { return Preferences::getInstance()->getVibrationEnabled(); }
static bool screenReversed() { return Preferences::getInstance()->getIsScreenReversed(); }
static int shipModel() { return Preferences::getInstance()->getShipModelSelected(); }
static bool autoPause() { return Preferences::getInstance()->get_autoPauseEnabled(); }
static bool campaignAutoPause() { return Preferences::getInstance()->get_campaignAutoPauseEnabled(); }
static int joysticksPosition() { return Preferences::getInstance()->getJoysticksPosition(); }
static bool skipPlayAgainMenu() { return Preferences::getInstance()->get_skipPlayAgainMenu(); }
static bool replayIs2D() { return Preferences::getInstance()->get_replayIs2D(); }
static bool rotateDuringReplays() { return Preferences::getInstance()->get_rotateDuringReplays(); }
static int nextReplayId() { return Preferences::getInstance()->getNextReplayId(); }
// This setter and the two stick ones below save at once, unlike the class's own setters, which
// leave saving to the caller.
static void setNextReplayId(int id) {
    Preferences* preferences = Preferences::getInstance();
    preferences->setNextReplayId(id);
    preferences->save();
}
static Joysticks::Settings stickSettings() {
    Preferences* preferences = Preferences::getInstance();
    Joysticks::Settings settings;
    settings.position = preferences->getJoysticksPosition();
    settings.customSize = preferences->getCustomJoysticksSize();
    // The left custom position fills customHigh and the right one fills customLow.
    preferences->getJoysticksCustomPosition(settings.customHigh, settings.customLow);
    settings.swapped = preferences->getSwapJoysticks();
    settings.hidden = preferences->getHideJoysticks();
    settings.style = preferences->getJoystickStyle();
    return settings;
}
static void storeStickPosition(int position) {
    Preferences* preferences = Preferences::getInstance();
    preferences->setJoysticksPosition(position);
    preferences->save();
}
static void storeStickSwap(bool swapped) {
    Preferences* preferences = Preferences::getInstance();
    preferences->setSwapJoysticks(swapped);
    preferences->save();
}

}  // namespace playerSetting

// Only assigns function pointers. It needs no instance yet, since each hook builds one on first
// use.
void Preferences::connectHooks() {
    PlayContext::preferredDifficulty = playerSetting::preferredDifficulty;
    PlayContext::shootingSoundsMuted = playerSetting::shootingSoundsMuted;
    Vibrator::vibrationEnabled = playerSetting::vibrationEnabled;
    Game::screenReversed = playerSetting::screenReversed;
    Joysticks::readSettings = playerSetting::stickSettings;
    Joysticks::storePosition = playerSetting::storeStickPosition;
    Joysticks::storeSwap = playerSetting::storeStickSwap;
    PlaySettings::shipModel = playerSetting::shipModel;
    PlaySettings::autoPause = playerSetting::autoPause;
    PlaySettings::campaignAutoPause = playerSetting::campaignAutoPause;
    PlaySettings::joysticksPosition = playerSetting::joysticksPosition;
    PlaySettings::skipPlayAgainMenu = playerSetting::skipPlayAgainMenu;
    PlaySettings::replayIs2D = playerSetting::replayIs2D;
    PlaySettings::rotateDuringReplays = playerSetting::rotateDuringReplays;
    PlaySettings::nextReplayId = playerSetting::nextReplayId;
    PlaySettings::setNextReplayId = playerSetting::setNextReplayId;
}

// The new object is not stored here: the constructor assigns instance itself, and must do so
// before the options are made, because they register through it.
Preferences* Preferences::getInstance() {
    if (!instance)
        new Preferences();
    return instance;
}

// The destructor deletes every option and clears instance. getInstance then builds a fresh set
// from whatever file is in the documents folder now.
void Preferences::reloadForTests() {
    delete instance;
    instance = nullptr;
    getInstance();
}

// Defaults follow the device. With a 480 by 320 touch screen and sticks not centred, the left
// stick starts at (144, 272) and the right at (144, 48). A joystickSize of 0.25 gives a size of
// 250. Screens under 400 pixels wide get line width 1, others 2.
Preferences::Preferences() {
    instance = this;
    float w = (float)Device::touchScreenWidth, h = (float)Device::touchScreenHeight;
    float stickX = Device::putJoysticksInTheMiddleOfTheScreen ? 0.55f : 0.3f;
    Coord left(stickX * w, 0.85f * h, 0), right(stickX * w, 0.15f * h, 0);
    int stickSize = (int)(Device::joystickSize * 1000);
    int width = Device::screenWidth < 400 ? 1 : 2;

    // The order below is the order of the table, and so of the lines in the file.
    nickName = new PrefValue("nickName", std::string("^3Zorbix ^wfan"), std::string("^3Zorbix ^wfan"));
    hash = new PrefValue("hash", std::string(" "), std::string(" "));
    lastChosenLevelNumber = new PrefValue("lastChosenLevelNumber", 0, 0);
    reverseJoysticks = new PrefValue("reverseJoysticks", false, false);
    joysticksPosition = new PrefValue("joysticksPosition", 3, 3);
    rotateDuringReplays = new PrefValue("rotateDuringReplays", false, false);
    // Without a file this starts false, while load passes true as its default.
    hasDoneTutorial = new PrefValue("hasDoneTutorial", false, true);
    isShowingLocalScores = new PrefValue("isShowingLocalScores", true, true);
    shipModelSelected = new PrefValue("shipModelSelected", 0, 0);
    nextReplayId = new PrefValue("nextReplayId", 1, 1);
    difficultySettings = new PrefValue("difficultySettings", 0, 0);
    customLeftJoysticksPosition = new PrefValue("customLeftJoysticksPosition", left, left);
    customRightJoysticksPosition = new PrefValue("customRightJoysticksPosition", right, right);
    customJoysticksSize = new PrefValue("customJoysticksSize", stickSize, stickSize);
    hideJoysticks = new PrefValue("hideJoysticks", false, false);
    joystickStyle = new PrefValue("joystickStyle", 1, 1);
    vibrationEnabled = new PrefValue("vibrationEnabled", true, true);
    skipPlayAgainMenu = new PrefValue("skipPlayAgainMenu", false, false);
    glowEnabled = new PrefValue("glowEnabled", true, true);
    replayIs2D = new PrefValue("replayIs2D", false, false);
    lineWidth = new PrefValue("lineWidth", width, width);
    lastChosenCampaignNumber = new PrefValue("lastChosenCampaignNumber", 0, 0);
    // Three offsets, matching the 0 to 2 guard of getCampaignMenuOffset and setCampaignMenuOffset.
    campaignMenuOffset[0] = new PrefValue("campaign0MenuOffset", 0, 0);
    campaignMenuOffset[1] = new PrefValue("campaign1MenuOffset", 0, 0);
    campaignMenuOffset[2] = new PrefValue("campaign2MenuOffset", 0, 0);
    isScreenReversed = new PrefValue("isScreenReversed", false, false);
    isMusicEnabled = new PrefValue("isMusicEnabled", true, true);
    soundEffectsEnabled = new PrefValue("soundEffectsEnabled", true, true);
    muteShootingSounds = new PrefValue("muteShootingSounds", false, false);
    lightEnabled = new PrefValue("lightEnabled", true, true);
    explosionEnabled = new PrefValue("explosionEnabled", true, true);
    volume = new PrefValue("volume", 5, 5);
    autoPauseEnabled = new PrefValue("autoPauseEnabled", true, true);
    campaignAutoPauseEnabled = new PrefValue("campaignAutoPauseEnabled", false, false);
    musicAnimationEnabled = new PrefValue("musicAnimationEnabled", true, true);

    // Runs before the steps below, so audio, lights, explosions and line width follow the loaded
    // values rather than the defaults.
    load();

    Explosion::isActivated = explosionEnabled->boolValue;
    setLightEnabled(lightEnabled->boolValue);
    setSoundEffectsEnabled(soundEffectsEnabled->boolValue);
    setMusicEnabled(isMusicEnabled->boolValue);
    setLineWidth(lineWidth->intValue);
}

// Deletes every option made for this instance. instance is cleared only when it is this object.
Preferences::~Preferences() {
    for (PrefValue* value : table)
        delete value;
    if (instance == this)
        instance = nullptr;
}

// snprintf truncates at 127 characters, well above an int's text. Game::encode turns the text into
// the stored form.
std::string Preferences::genHash(int value) {
    char buffer[128];
    snprintf(buffer, sizeof buffer, "tomba!%i", value);
    return Game::encode(buffer);
}

// Runs after every option is loaded, so the comparison is with the file's hash. A ship model
// without its matching hash falls back to model 0.
void Preferences::verifyHash() {
    if (genHash(shipModelSelected->intValue) != hash->stringValue)
        shipModelSelected->intValue = 0;
}

// Values that later code uses as indexes or divides by: one outside its range
// (an edited or damaged file) takes the option's default. Every other value
// is taken as it stands.
void Preferences::replaceOutOfRangeValues() {
    // Both ends are inclusive. A shipModelSelected of 9 becomes 0, and a nextReplayId of 0 becomes
    // 1.
    struct Range {
        PrefValue* option;
        int low, high;
    } ranges[] = {
        {shipModelSelected, 0, 8},     {difficultySettings, 0, 2},       {customJoysticksSize, 1, INT_MAX},
        {lastChosenLevelNumber, 0, 7}, {lastChosenCampaignNumber, 0, 2}, {nextReplayId, 1, INT_MAX},
    };
    for (const Range& range : ranges)
        if (range.option->intValue < range.low || range.option->intValue > range.high)
            range.option->intValue = range.option->intDefault;
}

// Reads the file, runs it in a restricted state, loads the options from its globals when the
// version allows, then decides whether the next save must set the file aside.
void Preferences::load() {
    std::string bytes;
    int openError = 0;
    bool read = DocumentsFolder::get().read(fileName, maxFileSize, &bytes, &openError);
    // The file is data: it runs without any library, bounded in instructions and
    // memory, and only the globals it assigns are looked at.
    DocumentScriptState document;
    // A file that was not read is never run, so ran is false for it too.
    bool ran = read && document.loadDocumentText(bytes, fileName, maxFileSize);
    // What it set before a statement that stopped it is used, but the file
    // is not rewritten over: the first save moves it aside.
    fileNotTaken = !ran && openError != ENOENT;
    unreadOpenError = openError;
    // On a failed read every option keeps its default.
    if (!read)
        return;
    lua_State* L = document.state();
    if (!L)
        return;
    // -1 stands for no version at all, so a file without prefVersion loads nothing.
    int version = -1;
    readNumber(L, "prefVersion", &version, -1);
    if (version >= fileVersion) {
        for (PrefValue* value : table)
            value->load(L);
        verifyHash();
        replaceOutOfRangeValues();
    }
    // A file that ran but holds what a save would lose goes aside as well.
    if (ran && !takesWhole(L))
        fileNotTaken = true;
}

// Whether the file's value (at the top of its stack) is one the readers take
// as the written one (at the top of the other): the same truth value, the
// same number (from a text too, as readNumber takes it), the same bytes of
// text (from a number too, as readString takes it). Nil, a name the writer
// does not write, is never taken.
static bool readsAs(lua_State* file, lua_State* written) {
    // Example: a file's volume = "5" is taken, since the text reads as the number 5, equal to the
    // written 5. A truth value must be a boolean on both sides.
    switch (lua_type(written, -1)) {
    case LUA_TBOOLEAN:
        return lua_type(file, -1) == LUA_TBOOLEAN && lua_toboolean(file, -1) == lua_toboolean(written, -1);
    case LUA_TNUMBER: return lua_isnumber(file, -1) && lua_tonumber(file, -1) == lua_tonumber(written, -1);
    case LUA_TSTRING: {
        if (!lua_isstring(file, -1))
            return false;
        size_t a = 0, b = 0;
        const char* x = lua_tolstring(file, -1, &a);
        const char* y = lua_tolstring(written, -1, &b);
        return a == b && std::memcmp(x, y, a) == 0;
    }
    default: return false;
    }
}

// A file is taken whole when every global it sets reads back the same from
// the file a save writes now, the version among them. Anything else (no
// version or one the game does not read, a name it does not know, a value it
// ignores, corrects or does not keep, such as a mistyped one, one out of
// range, or a ship without its guard) would be lost by the rewrite. A file
// that sets nothing has nothing to lose.
bool Preferences::takesWhole(lua_State* file) {
    // An empty global table makes lua_next push nothing and answer false. Otherwise it pushes a
    // key and value, popped together below.
    lua_pushnil(file);
    if (!lua_next(file, LUA_GLOBALSINDEX))
        return true;
    lua_pop(file, 2);
    lua_pushliteral(file, "prefVersion");
    lua_rawget(file, LUA_GLOBALSINDEX);
    // With no prefVersion the file is refused at once, since the rewrite always sets it.
    bool versioned = !lua_isnil(file, -1);
    lua_pop(file, 1);
    DocumentScriptState rewrite;
    lua_State* written = rewrite.state();
    // The current options are rendered with text() and run in a second state, whose globals are
    // the values a save would write.
    if (!versioned || !written || !rewrite.loadText(text(), fileName))
        return false;
    bool taken = true;
    lua_pushnil(file);
    // The loop stops at the first global that does not match. lua_next has then left its key on
    // the stack, which the pop after the loop removes. A finished walk leaves nothing.
    while (taken && lua_next(file, LUA_GLOBALSINDEX)) {
        if (lua_type(file, -2) == LUA_TSTRING) {
            size_t length = 0;
            const char* name = lua_tolstring(file, -2, &length);
            lua_pushlstring(written, name, length);
            lua_rawget(written, LUA_GLOBALSINDEX);
            taken = readsAs(file, written);
            lua_pop(written, 1);
        } else {
            taken = false;
        }
        // Pops the value, keeping the key for the next lua_next.
        lua_pop(file, 1);
    }
    if (!taken)
        lua_pop(file, 1);
    return taken;
}

bool Preferences::writeTo(FILE* f) {
    bool ok = true;
    // Every option is written even after a failed one, so one bad line does not cut the rest. ok
    // keeps the first failure.
    for (PrefValue* value : table)
        ok = value->write(f) && ok;
    ok = fprintf(f, "prefVersion = %i\n", fileVersion) > 0 && ok;
    // The table's own hash option was already written above. This later line is the one a reader
    // keeps, as the last assignment of that global, and it always matches the current ship model.
    ok = fprintf(f, "hash = \"%s\"\n", genHash(shipModelSelected->intValue).c_str()) > 0 && ok;
    return ok;
}

// The same bytes save would write, captured as text for takesWhole.
std::string Preferences::text() {
    return writtenText([this](FILE* f) { return writeTo(f); });
}

// On the first save after an untaken file, that file is set aside once and the flag is cleared. If
// setting it aside fails, kept records why, and this and every later save report that nothing was
// written.
bool Preferences::save() {
    if (fileNotTaken) {
        kept = setAsideUnreadDocument(fileName, unreadOpenError);
        fileNotTaken = false;
    }
    if (kept.kept())
        return tellKeptNotSaved(fileName, kept);
    return writeDocumentWhole(fileName, [this](FILE* f) { return writeTo(f); });
}

std::string Preferences::getNickName() { return nickName->stringValue; }

void Preferences::setNickName(std::string name) { nickName->stringValue = name; }

int Preferences::getLastChosenLevelNumber() { return lastChosenLevelNumber->intValue; }
void Preferences::setLastChosenLevelNumber(int level) { lastChosenLevelNumber->intValue = level; }
bool Preferences::getSwapJoysticks() { return reverseJoysticks->boolValue; }
void Preferences::setSwapJoysticks(bool swap) { reverseJoysticks->boolValue = swap; }
int Preferences::getJoysticksPosition() { return joysticksPosition->intValue; }
void Preferences::setJoysticksPosition(int position) { joysticksPosition->intValue = position; }
bool Preferences::get_rotateDuringReplays() { return rotateDuringReplays->boolValue; }
void Preferences::set_rotateDuringReplays(bool rotate) { rotateDuringReplays->boolValue = rotate; }
bool Preferences::get_hasDoneTutorial() { return hasDoneTutorial->boolValue; }
void Preferences::set_hasDoneTutorial(bool done) { hasDoneTutorial->boolValue = done; }
bool Preferences::get_isShowingLocalScores() { return isShowingLocalScores->boolValue; }
void Preferences::set_isShowingLocalScores(bool local) { isShowingLocalScores->boolValue = local; }
int Preferences::getShipModelSelected() { return shipModelSelected->intValue; }
void Preferences::setShipModelSelected(int model) { shipModelSelected->intValue = model; }
int Preferences::getNextReplayId() { return nextReplayId->intValue; }
void Preferences::setNextReplayId(int id) { nextReplayId->intValue = id; }
int Preferences::getDifficultySettings() { return difficultySettings->intValue; }
void Preferences::setDifficultySettings(int difficulty) { difficultySettings->intValue = difficulty; }

void Preferences::getJoysticksCustomPosition(Coord& left, Coord& right) {
    left = customLeftJoysticksPosition->coordValue;
    right = customRightJoysticksPosition->coordValue;
}

void Preferences::setJoysticksCustomPosition(Coord left, Coord right) {
    customLeftJoysticksPosition->coordValue = left;
    customRightJoysticksPosition->coordValue = right;
}

int Preferences::getCustomJoysticksSize() { return customJoysticksSize->intValue; }
void Preferences::setCustomJoysticksSize(int size) { customJoysticksSize->intValue = size; }
bool Preferences::getHideJoysticks() { return hideJoysticks->boolValue; }
void Preferences::setHideJoysticks(bool hide) { hideJoysticks->boolValue = hide; }
int Preferences::getJoystickStyle() { return joystickStyle->intValue; }
void Preferences::setJoystickStyle(int style) { joystickStyle->intValue = style; }
bool Preferences::getVibrationEnabled() { return vibrationEnabled->boolValue; }
void Preferences::setVibrationEnabled(bool enabled) { vibrationEnabled->boolValue = enabled; }
bool Preferences::get_skipPlayAgainMenu() { return skipPlayAgainMenu->boolValue; }
void Preferences::set_skipPlayAgainMenu(bool skip) { skipPlayAgainMenu->boolValue = skip; }
bool Preferences::get_glowEnabled() { return glowEnabled->boolValue; }
void Preferences::set_glowEnabled(bool enabled) { glowEnabled->boolValue = enabled; }
bool Preferences::get_replayIs2D() { return replayIs2D->boolValue; }
void Preferences::set_replayIs2D(bool flat) { replayIs2D->boolValue = flat; }
int Preferences::getLineWidth() { return lineWidth->intValue; }

// Stores the width, then passes it on as a float when the line-width hook is set.
void Preferences::setLineWidth(int width) {
    lineWidth->intValue = width;
    if (applyLineWidth)
        applyLineWidth((float)width);
}

int Preferences::getLastChosenCampaignNumber() { return lastChosenCampaignNumber->intValue; }
void Preferences::setLastChosenCampaignNumber(int campaign) { lastChosenCampaignNumber->intValue = campaign; }

// Indexes outside 0 to 2 read as 0, and are ignored by the setter.
int Preferences::getCampaignMenuOffset(int campaign) {
    return campaign >= 0 && campaign <= 2 ? campaignMenuOffset[campaign]->intValue : 0;
}

void Preferences::setCampaignMenuOffset(int campaign, int offset) {
    if (campaign >= 0 && campaign <= 2)
        campaignMenuOffset[campaign]->intValue = offset;
}

bool Preferences::getIsScreenReversed() { return isScreenReversed->boolValue; }
void Preferences::setIsScreenReversed(bool reversed) { isScreenReversed->boolValue = reversed; }
bool Preferences::getMusicEnabled() { return isMusicEnabled->boolValue; }

// Pauses or resumes the current song at once, which is also how the constructor applies the loaded
// value.
void Preferences::setMusicEnabled(bool enabled) {
    isMusicEnabled->boolValue = enabled;
    if (enabled)
        AudioPlayer::getInstance()->resumeSong();
    else
        AudioPlayer::getInstance()->pauseSong();
}

bool Preferences::getSoundEffectsEnabled() { return soundEffectsEnabled->boolValue; }

void Preferences::setSoundEffectsEnabled(bool enabled) {
    soundEffectsEnabled->boolValue = enabled;
    SoundManager::getInstance()->enabled = enabled;
}

bool Preferences::get_muteShootingSounds() { return muteShootingSounds->boolValue; }
void Preferences::set_muteShootingSounds(bool mute) { muteShootingSounds->boolValue = mute; }
bool Preferences::getLightEnabled() { return lightEnabled->boolValue; }

// The stored choice is kept either way, but textured explosions are turned on only when the device
// allows them.
void Preferences::setLightEnabled(bool enabled) {
    lightEnabled->boolValue = enabled;
    if (applyTexturedExplosionsEnabled)
        applyTexturedExplosionsEnabled(Device::enableExplosionTextures ? enabled : false);
}

bool Preferences::getExplosionEffectEnabled() { return explosionEnabled->boolValue; }

// Also switches the explosion effect itself, as the constructor does after loading.
void Preferences::setExplosionEffectEnabled(bool enabled) {
    explosionEnabled->boolValue = enabled;
    Explosion::isActivated = enabled;
}

int Preferences::getVolume() { return volume->intValue; }
void Preferences::setVolume(int v) { volume->intValue = v; }
bool Preferences::get_autoPauseEnabled() { return autoPauseEnabled->boolValue; }
void Preferences::set_autoPauseEnabled(bool enabled) { autoPauseEnabled->boolValue = enabled; }
bool Preferences::get_campaignAutoPauseEnabled() { return campaignAutoPauseEnabled->boolValue; }
void Preferences::set_campaignAutoPauseEnabled(bool enabled) { campaignAutoPauseEnabled->boolValue = enabled; }
bool Preferences::get_musicAnimationEnabled() { return musicAnimationEnabled->boolValue; }
void Preferences::set_musicAnimationEnabled(bool enabled) { musicAnimationEnabled->boolValue = enabled; }
