// Level menu: the two score lists, the toggle saved at once, the press order
// and the medals or the globe behind.
#include "screens/LevelMenu.h"

#include <GLES/gl.h>

#include <cmath>
#include <cstdio>

#include "core/Device.h"
#include "graphics/OptimizedStringModel.h"
#include "graphics/VectorModel.h"
#include "levelplay/LevelInformation.h"
#include "levelplay/LevelList.h"
#include "savedata/Preferences.h"
#include "savedata/Scores.h"
#include "screens/ScrollingScores.h"
#include "widgets/BackButton.h"
#include "widgets/Button.h"
#include "widgets/MultipleValuesButton.h"
#include "widgets/NavigationNode.h"

// Resolves the level entry and builds the title, captions and buttons. It makes only the list for
// the saved score kind, then the medal threshold texts and the navigation.
LevelMenu::LevelMenu(int levelNumber)
    : localCaption("^uLocal scores", Coord()), webCaption("^uWorld wide scores", Coord()) {
    double W = Device::screenWidth, H = Device::screenHeight;
    showingLocalScores = Preferences::getInstance()->get_isShowingLocalScores();
    const LevelInformation* entry = LevelList::getInstance()->getLevelInformation(levelNumber);
    // An unknown level falls back to level 0, then to a default entry. That entry is the local
    // none, which lasts only for the constructor, so only copies of its fields are kept.
    if (!entry)
        entry = LevelList::getInstance()->getLevelInformation(0);
    LevelInformation none;
    if (!entry)
        entry = &none;
    levelPath = entry->path;
    levelName = entry->name;

    title.setString("^3" + levelName);
    title.setZoom(0.0023 * H);
    title.centerY(0.83 * W);
    // Both captions share zoom and place; draw shows just one.
    for (DrawableString* caption : {&localCaption, &webCaption}) {
        caption->setZoom(0.001 * H);
        caption->centerY(0.75 * W);
    }

    // One size, both sides taken from W, serves all three right-hand buttons.
    Coord size(0.15 * W, 0.3 * W, 0);
    startButton = new Button("Start", Coord(0.62 * W, 0.5 * H, 0), Button::DECORATION_DEEP_CUT);
    startButton->setWidthAndHeight(size);
    thirdButton = new Button("Upload", Coord(0.62 * W, 0.2 * H, 0), Button::DECORATION_CUT);
    thirdButton->setWidthAndHeight(size);
    backButton = new BackButton(BackButton::BACK_BUTTON_UP);
    toggle = new MultipleValuesButton(Coord(0.62 * W, 0.8 * H, 0), size, Button::DECORATION_CUT);
    toggle->addValue("Go online", 0);
    toggle->addValue("Go local", 1);

    if (!showingLocalScores) {
        // Pressed from code so that it reads "Go local", with its usual sound.
        toggle->externalyPressed();
        toggle->update();
        thirdButton->setString("Refresh");
        webList = makeList(false);
    } else {
        localList = makeList(true);
    }
    // Resized after the string may have become Refresh.
    thirdButton->setWidthAndHeight(size);

    medal = VectorModel::loadFromLuaScript("/data/graphics/medalGraphic.lua");
    globe = VectorModel::loadFromLuaScript("/data/graphics/sphereGraphic.lua");
    // Medals sit at x = 0.82W, 0.775W and 0.73W, y = 0.96H.
    for (int k = 0; k < 3; k++)
        medalPositions[k] = Coord((float)(W * (0.82 - 0.045 * k)), 0.96 * H, 0);
    // Each threshold text puts its medal's colour code before the level's score threshold.
    const char* formats[3] = {"^u%i", "^;%i", "^[%i"};
    const int values[3] = {entry->bronze, entry->silver, entry->gold};
    for (int k = 0; k < 3; k++) {
        char text[100];
        snprintf(text, sizeof text, formats[k], values[k]);
        thresholds[k] = new OptimizedStringModel(text);
    }

    // The back button gets one node per other node, each leading down to the node that names it,
    // so leaving back returns where navigation came from.
    NavigationNode* start = navigation.addNode(startButton);
    NavigationNode* toggleNode = navigation.addNode(toggle);
    NavigationNode* third = navigation.addNode(thirdButton);
    NavigationNode* back[3];
    for (NavigationNode*& node : back)
        node = navigation.addNode(backButton);
    toggleNode->set(back[0], nullptr, nullptr, start);
    start->set(back[1], nullptr, toggleNode, third);
    third->set(back[2], nullptr, start, nullptr);
    back[0]->down = toggleNode;
    back[1]->down = start;
    back[2]->down = third;
}

LevelMenu::~LevelMenu() {
    delete startButton;
    delete thirdButton;
    delete backButton;
    delete toggle;
    delete localList;
    delete webList;
    for (OptimizedStringModel* text : thresholds)
        delete text;
}

// Local lists are made with false and world lists with true as the second argument.
ScrollingScores* LevelMenu::makeList(bool local) {
    Scores* scores = Scores::getInstance();
    if (local)
        return new ScrollingScores(scores->getLocalScoresForLevel(levelPath), false);
    return new ScrollingScores(scores->getWebScoresForLevel(levelPath), true);
}

// Returns 1 for start, 2 for back, 4 for upload and 5 for refresh, or the list's answer when that
// is non-zero. Later checks override earlier ones: back beats start, and the third button beats
// both.
int LevelMenu::update(int keys) {
    double W = Device::screenWidth;
    navigation.update(keys);
    spin += 0.5f;
    pulse += 0.1f;

    int code = startButton->update() ? 1 : 0;
    if (backButton->update())
        code = 2;
    // Every button is updated before any press is acted on.
    bool toggled = toggle->update();
    bool upload = thirdButton->update();

    if (toggled) {
        showingLocalScores = !showingLocalScores;
        // The choice is saved at once, not on leaving.
        Preferences::getInstance()->set_isShowingLocalScores(showingLocalScores);
        Preferences::getInstance()->save();
        // A list, once made, is kept: toggling back shows it as it was.
        if (showingLocalScores) {
            if (!localList)
                localList = makeList(true);
            thirdButton->setString("Upload");
        } else {
            if (!webList)
                webList = makeList(false);
            thirdButton->setString("Refresh");
        }
        thirdButton->setWidthAndHeight(Coord(0.15 * W, 0.3 * W, 0));
    }
    if (upload)
        code = showingLocalScores ? 4 : 5;

    ScrollingScores* list = getShownList();
    // While scores are dragged, button answers are dropped.
    if (list->scoresAreBeeingDragged())
        code = 0;
    int replay = list->update();
    return replay != 0 ? replay : code;
}

void LevelMenu::draw() {
    double W = Device::screenWidth, H = Device::screenHeight;
    // World scores show a tinted globe behind; local scores show the three medals.
    if (!showingLocalScores) {
        glPushMatrix();
        glTranslatef(0.5 * W, 0.5 * H, 0.0f);
        glScalef(0.002 * W, 0.002 * W, 0.002 * W);
        glRotatef(60.0f, 1.0f, 1.0f, 1.0f);
        glRotatef(spin, 0.0f, 0.0f, 1.0f);
        glColor4f(10 / 255.0f, 149 / 255.0f, 249 / 255.0f, 0.25f);
        globe->drawWithoutColor(0);
        glPopMatrix();
    } else {
        float s = 0.001 * H;
        // Medal k turns at 3 + 2.5k times spin: 3, 5.5 and 8.
        for (int k = 0; k < 3; k++) {
            glPushMatrix();
            glTranslatef(medalPositions[k].x, medalPositions[k].y, 0.0f);
            // The inner push keeps the text's turn and shift from reaching the medal.
            glPushMatrix();
            glRotatef(-90.0f, 0.0f, 0.0f, 1.0f);
            glTranslatef(0.06 * W, 0.01 * W, 0.0f);
            glScalef(s, s, s);
            thresholds[k]->draw();
            glPopMatrix();
            // The threshold text left its own colour current: the medal takes it.
            glRotatef(spin * (3.0f + 2.5f * k), 1.0f, 0.0f, 0.0f);
            glScalef(s, s, s);
            medal->drawWithoutColor(0);
            glPopMatrix();
        }
    }
    title.draw();
    if (!showingLocalScores) {
        webCaption.draw();
        webList->draw();
    } else {
        localList->draw();
        localCaption.draw();
    }
    // Blue swings between 0 and 1 with cos(pulse); pulse grows 0.1 per update, so one cycle takes
    // about 63 updates.
    startButton->drawWithColor(Color(1.0f, 1.0f, 0.5f + 0.5f * cosf(pulse)));
    toggle->draw();
    thirdButton->draw();
    backButton->draw();
}
