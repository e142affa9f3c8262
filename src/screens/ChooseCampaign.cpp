// Campaign chooser: statuses, layout, joining lines, dragging and drawing.
#include "screens/ChooseCampaign.h"

#include <GLES/gl.h>

#include <climits>
#include <string>

#include "core/Device.h"
#include "core/Game.h"
#include "levelplay/Campaign.h"
#include "savedata/Achievements.h"
#include "savedata/Preferences.h"

// The whole pixels of an offset. A stored one may lie anywhere in the int
// range; as a float it may round past the largest int, which no cast takes.
static int wholeOffset(float offset) {
    if (offset >= 2147483648.0f)
        return INT_MAX;
    return (int)offset;
}

// Builds one button per catalogue level and groups their indices by column. It then sets the
// statuses, lays the buttons out, and derives the scroll range and the joining lines. Last it sets
// the title and restores this chapter's saved offset. The column buckets must be filled before
// placement, since placement reads each bucket's count.
ChooseCampaign::ChooseCampaign(Campaign* chapter) : campaign(chapter) {
    float W = (float)Device::screenWidth, H = (float)Device::screenHeight;
    int difficulty = Preferences::getInstance()->getDifficultySettings();
    Achievements* achievements = Achievements::getInstance();

    // The bucket count is the largest column plus one; if no level has a column above 0 there is a
    // single bucket.
    int maxColumn = 0;
    for (int i = 0; i < campaign->size(); i++)
        if (campaign->get(i)->column > maxColumn)
            maxColumn = campaign->get(i)->column;
    columns.resize(maxColumn + 1);

    for (int i = 0; i < campaign->size(); i++) {
        const CampaignLevelInformation* level = campaign->get(i);
        std::string path = level->path;
        int time = achievements->getCampaignLevelTime(path, difficulty);
        // Every button starts locked; statuses are raised below.
        buttons.push_back(new CampaignButton(level->name, path, level->column, time, CAMPAIGN_BUTTON_LOCKED));
        // A negative column from the catalogue is placed with column 0.
        ColumnInformation& column = columns[level->column < 0 ? 0 : level->column];
        column.count++;
        column.indices.push_back(i);
    }

    // The first level in catalogue order is open even when nothing is finished.
    if (!buttons.empty())
        buttons[0]->setStatus(CAMPAIGN_BUTTON_OPEN);
    // A finished level opens each level of the next column, then is marked finished itself; the
    // last column has no next column to open.
    for (CampaignButton* b : buttons) {
        if (!achievements->isCampaignLevelFinished(b->path, difficulty))
            continue;
        if (b->column + 1 <= maxColumn)
            for (int index : columns[b->column + 1].indices)
                buttons[index]->setStatus(CAMPAIGN_BUTTON_OPEN);
        b->setStatus(CAMPAIGN_BUTTON_FINISHED);
    }

    for (CampaignButton* b : buttons) {
        ColumnInformation& column = columns[b->column < 0 ? 0 : b->column];
        int k = column.placed++;
        // Slots are 0.2W apart and centred on x = 0: with three buttons, k = 0, 1, 2 gives -0.2W,
        // 0 and 0.2W, and a lone button gets 0.
        float x = 0.2f * W * k - 0.2f * W * (column.count - 1) * 0.5f;
        float y = -b->column * 0.42f * H;
        b->button.setCoord(Coord(x, y, 0));
        // The range is widened to cover every button's -y, the offset that brings that button's
        // row to the translated origin.
        if (-y < minOffset)
            minOffset = -y;
        if (-y > maxOffset)
            maxOffset = -y;
    }
    // Margins widen the range ends: 0.42H on the upper end, 0.58H on the lower.
    maxOffset += 0.42f * H;
    minOffset += 0.58f * H;

    // Every level joins every level of the next column. A line runs from 0.19H below its upper
    // button to 0.19H above its lower one, so with rows 0.42H apart each segment spans 0.04H; four
    // floats make its two vertices.
    for (int c = 0; c + 1 <= maxColumn; c++) {
        for (int a : columns[c].indices) {
            for (int b : columns[c + 1].indices) {
                Coord from = buttons[a]->button.getCoord(), to = buttons[b]->button.getCoord();
                lines.insert(lines.end(), {from.x, from.y - 0.19f * H, to.x, to.y + 0.19f * H});
            }
        }
    }

    std::string d = difficulty == 0 ? "^x" : difficulty == 1 ? "^u" : difficulty == 2 ? "^r" : "";
    const char* names[] = {"O^7ne", "T^7wo", "T^7hree"};
    int number = campaign->number;
    title.setString(number >= 0 && number <= 2 ? d + "C^7hapter " + d + names[number] : d + "Chapter??");
    title.setZoom(0.0022f * H);
    title.centerY(0.75f * W);
    offset = (float)Preferences::getInstance()->getCampaignMenuOffset(number);

    backButton = new BackButton(BackButton::BACK_BUTTON_UP);
    navigation.addNode(backButton);
}

ChooseCampaign::~ChooseCampaign() {
    // The offset is stored per chapter number, so reopening this chapter shows the same place.
    Preferences::getInstance()->setCampaignMenuOffset(campaign->number, wholeOffset(offset));
    for (CampaignButton* b : buttons)
        delete b;
    delete backButton;
}

// Returns the index of a pressed level that isn't locked, -2 for back, or -1. It also runs the
// drag, the coasting and the pull back into the range.
int ChooseCampaign::update(int keys) {
    float W = (float)Device::screenWidth, H = (float)Device::screenHeight;
    Game* game = Game::getInstance();
    navigation.update(keys);

    int result = -1;
    for (size_t i = 0; i < buttons.size(); i++) {
        CampaignButton* b = buttons[i];
        // Touches are tested where the button is drawn.
        b->button.resetCollisionRect();
        b->button.addOffsetToCollisionRect(Coord((float)(Device::screenWidth / 3), offset, 0));
        // Locked buttons get their rect moved but are never updated, so they cannot be pressed.
        if (b->getStatus() == CAMPAIGN_BUTTON_LOCKED)
            continue;
        // A press counts only within 20 pixels of where the capture began, so releasing a drag
        // over a button selects nothing.
        Coord moved(captureStart.x - currentTouch.x, captureStart.y - currentTouch.y, 0);
        float d = moved.length();
        if (b->update() && d < 20.0f)
            result = (int)i;
    }

    if (!beeingDragged && touchCaptured && !game->getTouchCoord(touchId).equals(captureStart))
        beeingDragged = true;
    if (beeingDragged) {
        // On release both flags clear and speed keeps the last frame's movement, so the list
        // coasts.
        if (!game->touchIsActive(touchId)) {
            touchCaptured = false;
            beeingDragged = false;
        } else {
            Coord p = game->getTouchCoord(touchId);
            speed = p.y - currentTouch.y;
            offset += speed;
            currentTouch = p;
        }
    } else {
        // While coasting, speed loses 15% per update, e.g. 10, 8.5, 7.225.
        offset += speed;
        speed *= 0.85f;
        // Touches in the left 0.8W capture the list; captureStart is taken only on a capture's
        // first frame.
        if (game->rectIsTouched(Coord(0, 0, 0), Coord(0.8f * W, H, 0), &touchId)) {
            currentTouch = game->getTouchCoord(touchId);
            if (!touchCaptured)
                captureStart = currentTouch;
            touchCaptured = true;
        }
    }

    // Past a range end the offset moves back by 8.3% of its overshoot each update: 100 past
    // becomes 91.7 past.
    if (offset > maxOffset)
        offset += (maxOffset - offset) * 0.083f;
    if (offset < minOffset)
        offset += (minOffset - offset) * 0.083f;

    // Back wins over a level pressed in the same update.
    return backButton->update() ? -2 : result;
}

void ChooseCampaign::draw() {
    backButton->draw();
    title.draw();
    glPushMatrix();
    glTranslatef((float)(Device::screenWidth / 3), (float)wholeOffset(offset), 0.0f);
    // With no buffer bound, the vertex pointer reads the line floats from client memory; two
    // floats make one vertex.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glVertexPointer(2, GL_FLOAT, 0, lines.data());
    glDrawArrays(GL_LINES, 0, (GLsizei)(lines.size() / 2));
    for (CampaignButton* b : buttons)
        b->draw();
    glPopMatrix();
}
