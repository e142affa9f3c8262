// Infinity chooser: the grid of levels, the help lines and the focus links.
#include "screens/ChooseInfinity.h"

#include <GLES/gl.h>

#include "core/Device.h"
#include "graphics/VectorModel.h"
#include "levelplay/LevelInformation.h"
#include "levelplay/LevelList.h"
#include "savedata/Achievements.h"
#include "screens/InfinityButton.h"
#include "widgets/BackButton.h"
#include "widgets/Button.h"
#include "widgets/DrawableString.h"
#include "widgets/NavigationGrid.h"
#include "widgets/NavigationNode.h"

// Places eight level buttons on a three-by-three grid: i / 3 picks x and i % 3 picks y. For i = 7,
// row 2 and column 1 give x = 0.6 × 0.18W = 0.108W and y = 0.5H; i = 0 gives x = 0.468W, y =
// 0.8333H. The ninth cell stays empty.
ChooseInfinity::ChooseInfinity() {
    double W = Device::screenWidth, H = Device::screenHeight;
    backButton = new BackButton(BackButton::BACK_BUTTON_UP);
    NavigationGrid grid(3, 3);
    const float columnY[3] = {0.83333f, 0.5f, 0.1666f};
    Achievements* achievements = Achievements::getInstance();
    for (int i = 0; i < 8; i++) {
        const LevelInformation* entry = LevelList::getInstance()->getLevelInformation(i);
        // A missing catalogue entry gives an empty name and path.
        std::string name = entry ? entry->name : "", path = entry ? entry->path : "";
        InfinityButton* b;
        // Levels 6 and 7 stay locked, each with a label pair, until chapter one or chapter two
        // respectively is done.
        if (i == 6 && !achievements->isCampaignDone(0)) {
            b = new InfinityButton("", "", INFINITY_BUTTON_LOCKED);
            b->setLabels("Complete", "Chapter One");
        } else if (i == 7 && !achievements->isCampaignDone(1)) {
            b = new InfinityButton("", "", INFINITY_BUTTON_LOCKED);
            b->setLabels("Complete", "Chapter Two");
        } else {
            b = new InfinityButton(name, path, INFINITY_BUTTON_AVAILABLE);
        }
        int row = i / 3, column = i % 3;
        b->getButton()->setCoord(Coord((float)(W * (2.6 - row) * 0.18), H * columnY[column], 0));
        buttons.push_back(b);
        // The grid is indexed column first, as grid.get below is.
        grid.add(navigation.addNode(b), column, row);
    }

    title = new DrawableString("^3Select game mode", Coord());
    title->setZoom(0.003 * W);
    title->centerY(0.815 * W);
    const char* lines[3] = {"upload scores with the ^3upload^7 button", "watch replays with the       buttons",
                            "see the world's top scores with the ^3go online^7 button"};
    for (int k = 0; k < 3; k++) {
        help[k] = new DrawableString(lines[k], Coord());
        help[k]->setZoom(0.001 * H);
        help[k]->centerY((float)(W * (0.61 + 0.053 * k)));
    }
    // Drawn at half scale, so it shows in the gap of the second help line.
    replayIcon = new Button("", Coord(2 * 0.645 * W, 2 * 0.39 * H, 0), Button::DECORATION_NONE);
    replayIcon->setVectorModel(VectorModel::loadFromLuaScript("/data/graphics/buttons/buttonReplay.lua"), 0);
    replayIcon->setWidthAndHeight(Coord(0.1 * W, 0.1 * H, 0));

    navigation.automaticallySetLinks(&grid, false);
    // The back button gets one node per top-row cell, each leading down to its own cell, so going
    // up and back down returns to the same column.
    for (int c = 0; c < 3; c++) {
        NavigationNode* back = navigation.addNode(backButton);
        NavigationNode* top = grid.get(c, 0);
        back->down = top;
        top->up = back;
    }
}

ChooseInfinity::~ChooseInfinity() {
    delete backButton;
    delete replayIcon;
    delete title;
    for (DrawableString* line : help)
        delete line;
    for (InfinityButton* b : buttons)
        delete b;
}

// Returns -2 for back, otherwise the last pressed index or -1; a locked InfinityButton reports no
// press.
int ChooseInfinity::update(int keys) {
    navigation.update(keys);
    bool back = backButton->update();
    int result = -1;
    for (size_t i = 0; i < buttons.size(); i++)
        if (buttons[i]->update())
            result = (int)i;
    return back ? -2 : result;
}

void ChooseInfinity::draw() {
    glPushMatrix();
    // Half scale on x and y, so the icon placed at doubled coordinates lands at 0.645W, 0.39H.
    glScalef(0.5f, 0.5f, 0.0f);
    replayIcon->draw();
    glPopMatrix();
    title->draw();
    for (DrawableString* line : help)
        line->draw();
    for (InfinityButton* b : buttons)
        b->draw();
    backButton->draw();
}
