// The settings screen: rows by device flags, their effects and the saving.
#include "screens/StateSettings.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "core/Device.h"
#include "core/Game.h"
#include "core/StateTransition.h"
#include "savedata/Preferences.h"
#include "screens/StateConfigureJoysticks.h"
#include "screens/StateFirstMenu.h"
#include "widgets/BackButton.h"
#include "widgets/MultipleValuesButton.h"
#include "widgets/SettingsMenu.h"

namespace {

// The colour groups rows on screen. The orientation, play-again and both auto-pause rows share the
// replay row's colour.
const Color JOYSTICK_ROW(1.0f, 0.7f, 0.7f);
const Color REPLAY_ROW(0.7f, 1.0f, 1.0f);
const Color SOUND_ROW(1.0f, 1.0f, 0.6f);
const Color DISPLAY_ROW(0.6f, 1.0f, 0.6f);

// The line-width row of a width: any stored width outside 1..4 has none.
int lineWidthRow(int width) { return width >= 1 && width <= 4 ? width - 1 : -1; }

// The row offers the label/value pairs in the order given. shown is one of those values, in the
// same terms apply() later receives. For example, the play-again row with skipping off passes 1,
// the value of its "on" label.
void addRow(SettingsMenu* menu, Settings::TYPES type, Color colour,
            std::initializer_list<std::pair<const char*, int>> values, int shown) {
    MultipleValuesButton* b = new MultipleValuesButton(colour, Coord(), Coord(), Button::DECORATION_CUT);
    for (auto& v : values)
        b->addValue(v.first, v.second);
    b->setActiveValue(shown);
    menu->addButton(b, type);
}

// The row's effect for its new value v.
void apply(Settings::TYPES type, int v) {
    // Value meanings differ per row. Sound effects, music, explosion lights, glow and vibrations
    // use 0 for on. Auto-pause, campaign auto-pause, shooting sound and play-again use 1 for on.
    Preferences* p = Preferences::getInstance();
    switch (type) {
    // Value 0 is the top view. Values 1 and 2 are both 3D, and only 1 rotates, so free view (2)
    // stores 2D off and rotation off.
    case Settings::REPLAY_CAMERA:
        if (v == 0) {
            p->set_replayIs2D(true);
        } else {
            p->set_replayIs2D(false);
            p->set_rotateDuringReplays(v == 1);
        }
        break;
    // The orientation is both stored and applied to the running game at once.
    case Settings::SCREEN_ORIENTATION:
        p->setIsScreenReversed(v == 1);
        Game::getInstance()->setOrientation(v == 1);
        break;
    // The "off" label carries 0, so 0 sets skipping.
    case Settings::PLAY_AGAIN_SCREEN: p->set_skipPlayAgainMenu(v == 0); break;
    case Settings::AUTO_PAUSE: p->set_autoPauseEnabled(v == 1); break;
    case Settings::CAMPAIGN_AUTO_PAUSE: p->set_campaignAutoPauseEnabled(v == 1); break;
    case Settings::SOUND_EFFECTS: p->setSoundEffectsEnabled(v == 0); break;
    // The "off" label carries 0, so 0 mutes the shooting sound.
    case Settings::SHOOTING_SOUND: p->set_muteShootingSounds(v == 0); break;
    case Settings::MUSIC: p->setMusicEnabled(v == 0); break;
    // Rows 0..3 map to widths 1..4, the inverse of lineWidthRow(). For example, the 3 px row is
    // value 2 and stores width 3.
    case Settings::LINE_WIDTH: p->setLineWidth(v + 1); break;
    case Settings::EXPLOSION_LIGHTS: p->setLightEnabled(v == 0); break;
    case Settings::GLOW: p->set_glowEnabled(v == 0); break;
    case Settings::VIBRATIONS: p->setVibrationEnabled(v == 0); break;
    default: break;
    }
}

}  // namespace

// Rows appear in the order added, and each optional row is added only when its device flag allows
// that feature.
StateSettings::StateSettings() {
    Preferences* p = Preferences::getInstance();
    menu = new SettingsMenu();
    if (Device::allowChoosingThePositionOfTheJoystics)
        addRow(menu, Settings::JOYSTICKS_POSITION, JOYSTICK_ROW, {{"^rCustomize joysticks position", 0}}, 0);
    // A stored 2D camera shows top view whatever the rotation flag says. Only a 3D camera looks at
    // rotation, choosing between 1 and 2.
    addRow(menu, Settings::REPLAY_CAMERA, REPLAY_ROW,
           {{"Replay camera: top view", 0}, {"Replay camera: rotating 3D", 1}, {"Replay camera: free view", 2}},
           p->get_replayIs2D()            ? 0
           : p->get_rotateDuringReplays() ? 1
                                          : 2);
    // The orientation row is offered only on devices that do not adapt the orientation themselves.
    if (!Device::autoAdaptsOrientation)
        addRow(menu, Settings::SCREEN_ORIENTATION, REPLAY_ROW,
               {{"Normal screen orientation", 0}, {"Reversed screen orientation", 1}},
               p->getIsScreenReversed() ? 1 : 0);
    addRow(menu, Settings::PLAY_AGAIN_SCREEN, REPLAY_ROW,
           {{"\"Play Again\" screen on", 1}, {"\"Play Again\" screen off", 0}}, p->get_skipPlayAgainMenu() ? 0 : 1);
    addRow(menu, Settings::AUTO_PAUSE, REPLAY_ROW, {{"Auto-pause on", 1}, {"Auto-pause off", 0}},
           p->get_autoPauseEnabled() ? 1 : 0);
    addRow(menu, Settings::CAMPAIGN_AUTO_PAUSE, REPLAY_ROW,
           {{"Campaign auto-pause on", 1}, {"Campaign auto-pause off", 0}}, p->get_campaignAutoPauseEnabled() ? 1 : 0);
    if (Device::canPlaySoundEffects) {
        addRow(menu, Settings::SOUND_EFFECTS, SOUND_ROW, {{"Sound effects on", 0}, {"Sound effects off", 1}},
               p->getSoundEffectsEnabled() ? 0 : 1);
        addRow(menu, Settings::SHOOTING_SOUND, SOUND_ROW, {{"Shooting sound on", 1}, {"Shooting sound off", 0}},
               p->get_muteShootingSounds() ? 0 : 1);
    }
    if (Device::canPlayMusic)
        addRow(menu, Settings::MUSIC, SOUND_ROW, {{"Music on", 0}, {"Music off", 1}}, p->getMusicEnabled() ? 0 : 1);
    // A stored width outside 1..4 passes -1 as the shown value.
    addRow(menu, Settings::LINE_WIDTH, DISPLAY_ROW,
           {{"Line width: 1 px", 0}, {"Line width: 2 px", 1}, {"Line width: 3 px", 2}, {"Line width: 4 px", 3}},
           lineWidthRow(p->getLineWidth()));
    if (Device::enableExplosionTextures)
        addRow(menu, Settings::EXPLOSION_LIGHTS, DISPLAY_ROW, {{"Explosion lights on", 0}, {"Explosion lights off", 1}},
               p->getLightEnabled() ? 0 : 1);
    if (Device::enableGlow)
        addRow(menu, Settings::GLOW, DISPLAY_ROW, {{"Glow on", 0}, {"Glow off", 1}}, p->get_glowEnabled() ? 0 : 1);
    if (Device::canVibrate)
        addRow(menu, Settings::VIBRATIONS, DISPLAY_ROW, {{"Vibrations on", 0}, {"Vibrations off", 1}},
               p->getVibrationEnabled() ? 0 : 1);
    // The same object serves as backButton and as a navigation node. Only the destructor's delete
    // of back frees it.
    back = new BackButton(BackButton::BACK_BUTTON_LEFT);
    backButton = back;
    navigation.addNode(back);
}

StateSettings::~StateSettings() {
    delete menu;
    delete back;
}

void StateSettings::draw() {
    menu->draw();
    back->draw();
}

// Navigation keys are handled first. The menu then reports at most one changed row through type
// and value, and NONE means nothing changed.
StateTransition* StateSettings::updateState() {
    navigation.update(State::keyJustGotPressedBitArray);
    Settings::TYPES type = Settings::NONE;
    int value = -1;
    menu->update(&type, &value);
    // The joystick row only opens its configuration screen, with nothing applied or saved.
    if (type == Settings::JOYSTICKS_POSITION)
        return new StateTransition(new StateConfigureJoysticks(), StateTransition::TRANSITION_4);
    // Every other change takes effect and is saved right away, so leaving by any route keeps it.
    if (type != Settings::NONE) {
        apply(type, value);
        Preferences::getInstance()->save();
    }
    // Back returns to the first menu.
    if (back->update())
        return new StateTransition(new StateFirstMenu(), StateTransition::TRANSITION_3);
    return nullptr;
}
