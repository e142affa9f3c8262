// The stick configuration screen: buttons, live sticks, placement by touch.
#include "screens/StateConfigureJoysticks.h"

#include <GLES/gl.h>

#include <climits>

#include "core/Device.h"
#include "core/StateTransition.h"
#include "savedata/Preferences.h"
#include "screens/StateSettings.h"
#include "widgets/Button.h"
#include "widgets/MultipleValuesButton.h"

// Degrees the placement marker turns per update.
static const float MARKER_STEP = 1.5f;

// Builds the row of buttons and shows the stored settings on them. It then switches the stored
// layout to custom and starts the sticks with activateBlueAndRedJoystick(false).
StateConfigureJoysticks::StateConfigureJoysticks() {
    float W = (float)Device::screenWidth, H = (float)Device::screenHeight;
    Preferences* p = Preferences::getInstance();
    Coord column(0.1f * W, 0.3f * H, 0);
    ok = new Button("OK", Coord(0.15f * W, 0.5f * H, 0), Button::DECORATION_DEEP_CUT);
    ok->setWidthAndHeight(Coord(0.18f * W, 0.36f * H, 0));
    style = new MultipleValuesButton(Coord(0.315f * W, 0.5f * H, 0), column, Button::DECORATION_CUT);
    style->addValue("Modern style", 0);
    style->addValue("Classic style", 1);
    // A stored style of 0 shows value 1, Classic style; any other shows Modern style.
    style->setActiveValue(p->getJoystickStyle() == 0 ? 1 : 0);
    transparency = new MultipleValuesButton(Coord(0.425f * W, 0.5f * H, 0), column, Button::DECORATION_CUT);
    transparency->addValue("Transparent", 0);
    transparency->addValue("Opaque", 1);
    // Hidden sticks show as Transparent.
    transparency->setActiveValue(p->getHideJoysticks() ? 0 : 1);
    minus = new Button("-", Coord(0.535f * W, 0.575f * H, 0), Button::DECORATION_CUT);
    minus->setWidthAndHeight(Coord(0.1f * W, 0.12f * H, 0));
    plus = new Button("+", Coord(0.535f * W, 0.425f * H, 0), Button::DECORATION_CUT);
    plus->setWidthAndHeight(Coord(0.1f * W, 0.12f * H, 0));
    swap = new Button("Swap", Coord(0.645f * W, 0.5f * H, 0), Button::DECORATION_CUT);
    swap->setWidthAndHeight(column);
    preset = new MultipleValuesButton(Coord(0.755f * W, 0.5f * H, 0), column, Button::DECORATION_CUT);
    const char* presetNames[] = {"Bottom", "Diagonal 1/2", "Diagonal 2/2", "Middle 1/2", "Middle 2/2", "Top", "Custom"};
    // Values follow the list order except that Middle 2/2 is 5 and Top is 4.
    const int presetValues[] = {0, 1, 2, 3, 5, 4, CUSTOM_LAYOUT};
    for (int i = 0; i < 7; i++)
        preset->addValue(presetNames[i], presetValues[i]);
    // The stored preset is shown before it is overwritten below.
    preset->setActiveValue(p->getJoysticksPosition());
    const char* texts[2] = {"Touch anywhere to set the", "position of the joysticks"};
    const float xs[2] = {0.96f, 0.89f};
    for (int i = 0; i < 2; i++) {
        lines[i].setString(texts[i]);
        lines[i].setZoom(0.0015f * H);
        lines[i].centerY(xs[i] * W);
    }
    // The sticks show at their custom places while the preset button keeps
    // showing the stored preset.
    p->setJoysticksPosition(CUSTOM_LAYOUT);
    joysticks.init();
    joysticks.activateBlueAndRedJoystick(false);
}

StateConfigureJoysticks::~StateConfigureJoysticks() {
    delete ok;
    delete style;
    delete transparency;
    delete minus;
    delete plus;
    delete swap;
    delete preset;
}

// The stored layout and the shown preset both become custom, so a manual change never appears
// under a preset name.
void StateConfigureJoysticks::jumpToCustom() {
    Preferences::getInstance()->setJoysticksPosition(CUSTOM_LAYOUT);
    preset->setActiveValue(CUSTOM_LAYOUT);
}

void StateConfigureJoysticks::backButtonIsPressed() { ok->externalyPressed(); }

// Each update turns the marker and applies button presses to the preferences. It then moves sticks
// under touches and reapplies the layout; on OK it saves and leaves.
StateTransition* StateConfigureJoysticks::updateState() {
    float H = (float)Device::screenHeight;
    Preferences* p = Preferences::getInstance();
    markerAngle += MARKER_STEP;
    // All buttons are updated before any press is acted on.
    bool presetPressed = preset->update();
    bool stylePressed = style->update();
    bool swapPressed = swap->update();
    bool transparencyPressed = transparency->update();
    bool okPressed = ok->update();
    bool plusPressed = plus->update();
    bool minusPressed = minus->update();
    // A chosen preset is stored, and the sticks move to it at the end of this update.
    if (presetPressed)
        p->setJoysticksPosition(preset->getActiveValue());
    if (stylePressed)
        p->setJoystickStyle(p->getJoystickStyle() != 1 ? 1 : 0);
    if (swapPressed)
        p->setSwapJoysticks(!p->getSwapJoysticks());
    if (transparencyPressed)
        p->setHideJoysticks(!p->getHideJoysticks());
    int size = p->getCustomJoysticksSize();
    // Grows only while the result fits in an int, so never once size exceeds INT_MAX - SIZE_STEP;
    // any size change also switches to custom.
    if (plusPressed && size <= INT_MAX - SIZE_STEP) {
        size += SIZE_STEP;
        jumpToCustom();
    }
    // Shrinks only while above SMALLEST_SIZE_TO_SHRINK.
    if (minusPressed && size > SMALLEST_SIZE_TO_SHRINK) {
        size -= SIZE_STEP;
        jumpToCustom();
    }
    // Written back each update, changed or not.
    p->setCustomJoysticksSize(size);

    // Flags reset each update, so markers show only while a touch is held.
    leftBeingPlaced = rightBeingPlaced = false;
    Coord left, right;
    // Starting from the stored places leaves an untouched stick where it was.
    p->getJoysticksCustomPosition(left, right);
    for (int slot = 0; slot < 2; slot++) {
        // -1 marks an empty touch slot.
        if (State::touchX[slot] == -1)
            continue;
        Coord touch((float)State::touchX[slot], (float)State::touchY[slot], 0);
        // Touches above 0.7H place the left stick and below 0.3H the right one; the middle band,
        // where the buttons lie, places nothing. With H = 320 the bounds are 224 and 96. If both
        // slots fall in one band, the second wins.
        if (touch.y > 0.7f * H) {
            left = touch;
            leftBeingPlaced = true;
            jumpToCustom();
        } else if (touch.y < 0.3f * H) {
            right = touch;
            rightBeingPlaced = true;
            jumpToCustom();
        }
    }
    // The placed positions are stored, then the sticks are laid out from the preferences.
    p->setJoysticksCustomPosition(left, right);
    joysticks.setPositionsOfJoysticksAccordingToPreferences();

    // This screen saves preferences only on OK.
    if (okPressed) {
        p->save();
        return new StateTransition(new StateSettings(), StateTransition::TRANSITION_3);
    }
    return nullptr;
}

void StateConfigureJoysticks::draw() {
    glColor4f(1, 1, 1, 1);
    for (DrawableString& s : lines)
        s.draw();
    preset->draw();
    swap->draw();
    minus->draw();
    plus->draw();
    transparency->draw();
    style->draw();
    ok->draw();
    // Markers turn with markerAngle, 1.5 degrees more each update.
    joysticks.drawWithMarkers(leftBeingPlaced, rightBeingPlaced, markerAngle);
}
