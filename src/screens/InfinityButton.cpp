// Infinity level buttons: name squeezing, lock labels and turning medals.
#include "screens/InfinityButton.h"

#include <GLES/gl.h>

#include <cstdlib>

#include "core/Device.h"
#include "graphics/VectorModel.h"
#include "savedata/Achievements.h"
#include "widgets/Button.h"
#include "widgets/DrawableString.h"

// Locked buttons skip loading results, so draw shows them no medals.
InfinityButton::InfinityButton(std::string levelName, std::string path, INFINITY_BUTTON_STATUS s)
    : levelPath(path), name(levelName), status(s) {
    double W = Device::screenWidth, H = Device::screenHeight;
    button = new Button(name, Coord(), Button::DECORATION_DEEP_CUT);
    button->setWidthAndHeight(Coord(0.17 * W, 0.32 * H, 0));
    // setStatus sets the string and may squeeze it, replacing the size set just above.
    setStatus(s);
    medal = VectorModel::loadFromLuaScript("/data/graphics/medalGraphic.lua");
    if (status != INFINITY_BUTTON_LOCKED)
        results = Achievements::getInstance()->getInfinityMapResults(levelPath);
    // Medals sit left of the button centre at x = -0.0595W: 0.032H above, level with, and 0.032H
    // below it.
    float x = (float)(-0.17 * 0.35 * W);
    bronzeOffset = Coord(x, (float)(0.1 * 0.32 * H), 0);
    silverOffset = Coord(x, 0, 0);
    goldOffset = Coord(x, (float)(-0.1 * 0.32 * H), 0);
    // Cosmetic: each button's medals start at another angle.
    spin = (float)(rand() % 500);
}

InfinityButton::~InfinityButton() {
    delete topLabel;
    delete bottomLabel;
    delete button;
}

void InfinityButton::externalyPressed() { button->externalyPressed(); }

void InfinityButton::setIsHighlighted(bool value) { button->setIsHighlighted(value); }

// Resets name and size on each call. With H = 320, a 13-character name is squeezed to 0.75 and its
// height becomes 102.4 / 0.75 ≈ 136.5; names up to 12 characters keep 102.4.
void InfinityButton::setStatus(INFINITY_BUTTON_STATUS s) {
    double W = Device::screenWidth, H = Device::screenHeight;
    status = s;
    button->setString(name);
    // A long name is squeezed along its line into the usual drawn width.
    if (name.size() > 12) {
        button->setWidthZoom(0.75f);
        button->setWidthAndHeight(Coord(0.17 * W, 0.32 * H / 0.75, 0));
    } else {
        button->setWidthAndHeight(Coord(0.17 * W, 0.32 * H, 0));
    }
}

// Replaces any earlier labels. The top label sits 0.024H plus half its height along x and half its
// width along y from the button centre; the bottom label uses -0.024H.
void InfinityButton::setLabels(std::string top, std::string bottom) {
    double W = Device::screenWidth, H = Device::screenHeight;
    delete topLabel;
    delete bottomLabel;
    topLabel = new DrawableString(top, Coord());
    topLabel->setZoom(0.002 * W);
    topOffset = Coord((float)(0.024 * H) + topLabel->getHeight() / 2, topLabel->getWidth() / 2, 0);
    bottomLabel = new DrawableString(bottom, Coord());
    bottomLabel->setZoom(0.002 * W);
    bottomOffset = Coord((float)(-0.024 * H) + bottomLabel->getHeight() / 2, bottomLabel->getWidth() / 2, 0);
}

// The button is updated even when locked, so it keeps tracking touches, but a locked one never
// reports a press.
bool InfinityButton::update() {
    bool pressed = button->update();
    return status != INFINITY_BUTTON_LOCKED && pressed;
}

void InfinityButton::draw() {
    // spin grows 0.5 per draw, so the turning follows the frame rate.
    spin += 0.5f;
    Coord c = button->getCoord();
    if (status == INFINITY_BUTTON_LOCKED) {
        button->drawWithColor(Color(1.0f, 0.0f, 0.0f));
        // setLabels makes both labels together, so checking one is enough.
        if (topLabel) {
            glColor4f(1.0f, 0.0f, 0.0f, 1.0f);
            topLabel->setCoord(Coord(c.x + topOffset.x, c.y + topOffset.y, 0));
            topLabel->drawWithoutColor();
            bottomLabel->setCoord(Coord(c.x + bottomOffset.x, c.y + bottomOffset.y, 0));
            bottomLabel->drawWithoutColor();
        }
        return;
    }
    button->drawWithColor(Color(0.1f, 1.0f, 0.1f));
    if (!results)
        return;
    double W = Device::screenWidth;
    const struct {
        bool won;
        int color;
        float factor;
        Coord offset;
    } medals[] = {{results->bronze, 0xFFBF00, 5.5f, bronzeOffset},
                  {results->silver, 0xDDDDDD, 8.0f, silverOffset},
                  {results->gold, 0xFCEC3F, 10.5f, goldOffset}};
    // Only won medals are drawn, each turning about x at its own rate: at spin = 100, bronze,
    // silver and gold stand at 550°, 800° and 1050°.
    for (const auto& m : medals) {
        if (!m.won)
            continue;
        Color color(m.color);
        glColor4f(color.r, color.g, color.b, color.a);
        glPushMatrix();
        glTranslatef(c.x + m.offset.x, c.y + m.offset.y, 0.0f);
        glRotatef(spin * m.factor, 1.0f, 0.0f, 0.0f);
        glScalef(0.001 * W, 0.001 * W, 0.001 * W);
        medal->drawWithoutColor(0);
        glPopMatrix();
    }
}
