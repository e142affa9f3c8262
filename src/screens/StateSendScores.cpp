// The score upload screen: one level after another, the replay on request.
#include "screens/StateSendScores.h"

#include <GLES/gl.h>

#include "core/Device.h"
#include "core/StateTransition.h"
#include "levelplay/LevelInformation.h"
#include "levelplay/LevelList.h"
#include "savedata/Download.h"
#include "savedata/Scores.h"
#include "savedata/WebInterface.h"
#include "screens/StateChooseLevel.h"
#include "screens/StateFailedToConnectToServer.h"
#include "widgets/Button.h"

StateSendScores::StateSendScores() {
    float W = (float)Device::screenWidth, H = (float)Device::screenHeight;
    title.setString("Sending Scores...");
    title.setZoom(0.002f * W);
    title.centerY(0.9f * W);
    cancel = new Button("Cancel", Coord(0.12f * W, 0.5f * H, 0), Button::DECORATION_NONE);
    cancel->setWidthAndHeight(Coord(0.2f * W, 0.4f * H, 0));
}

StateSendScores::~StateSendScores() {
    delete transfer;
    delete cancel;
}

bool StateSendScores::serverWantsReplay(unsigned char* data, int size) {
    return data && size >= 3 && data[0] == 'Y' && data[1] == 'E' && data[2] == 'S';
}

// Without sendReplay, the loop resumes at nextLevel and skips any level with no information or no
// local scores. It posts the first stored score of the first level that has one. For example, if
// levels 0 and 1 have no scores and level 2 has some, level 2's scores[0] is posted and nextLevel
// ends at 3. Null means the list is used up.
Download* StateSendScores::prepareDownload(bool sendReplay) {
    LevelList* list = LevelList::getInstance();
    float W = (float)Device::screenWidth;
    if (!sendReplay) {
        for (; nextLevel < list->getNumberOfLevels(); nextLevel++) {
            const LevelInformation* info = list->getLevelInformation(nextLevel);
            ScoresForALevel* scores = info ? Scores::getInstance()->getLocalScoresForLevel(info->path) : nullptr;
            if (!scores || scores->scores.empty())
                continue;
            // Stepping past the level before returning lets the next call resume after it, and
            // lets the replay branch find this level at nextLevel - 1.
            nextLevel++;
            status.setString("sending scores for \"" + info->name + "\"");
            status.setZoom(0.002f * W);
            status.centerY(0.7f * W);
            return WebInterface::postScore(scores->scores[0], info->path, false);
        }
        return nullptr;
    }
    // The replay branch re-reads the level sent last, at nextLevel - 1, and posts the same score
    // again with the replay flag set. It relies on a score having been sent first, so nextLevel is
    // at least 1.
    const LevelInformation* info = list->getLevelInformation(nextLevel - 1);
    ScoresForALevel* scores = info ? Scores::getInstance()->getLocalScoresForLevel(info->path) : nullptr;
    if (!scores || scores->scores.empty())
        return nullptr;
    status.setString("sending replay for \"" + info->name + "\"");
    status.setZoom(0.002f * W);
    status.centerY(0.7f * W);
    return WebInterface::postScore(scores->scores[0], info->path, true);
}

StateTransition* StateSendScores::updateState() {
    // The first upload starts on the first update rather than in the constructor. When nothing has
    // scores, done is set, and the active branch below leaves at once.
    if (!started) {
        transfer = prepareDownload(false);
        started = true;
        if (!transfer)
            done = true;
    }
    if (active) {
        if (done && !leaving) {
            leaving = true;
            return StateChooseLevel::backToLastChosen(StateTransition::TRANSITION_2);
        }
        // A finished transfer that failed ends the screen on the failure screen.
        if (transfer && !leaving && transfer->getTransferIsFinished()) {
            if (!transfer->getSuccess()) {
                delete transfer;
                transfer = nullptr;
                leaving = true;
                return new StateTransition(new StateFailedToConnectToServer(StateTransition::TRANSITION_2),
                                           StateTransition::TRANSITION_1);
            }
            // Every answer is read alike: a YES to a replay upload brings the
            // same replay again, until another answer or the player's Cancel.
            bool wantsReplay = serverWantsReplay(transfer->getData(), transfer->getFileSize());
            // The finished transfer is deleted before the next one starts, so only one upload
            // exists at a time.
            delete transfer;
            transfer = prepareDownload(wantsReplay);
            // Null here means there was no more to send, or no scores for the replay, so the
            // screen returns to the level choice.
            if (!transfer) {
                leaving = true;
                return StateChooseLevel::backToLastChosen(StateTransition::TRANSITION_2);
            }
        }
    }
    // The button is updated every frame, but a press acts only while active and not already
    // leaving. A running transfer is cancelled before it is deleted.
    if (cancel->update() && active && !leaving) {
        if (transfer) {
            transfer->cancel();
            delete transfer;
            transfer = nullptr;
        }
        leaving = true;
        return StateChooseLevel::backToLastChosen(StateTransition::TRANSITION_2);
    }
    return nullptr;
}

void StateSendScores::draw() {
    glColor4f(1, 1, 1, 1);
    title.draw();
    cancel->draw();
    status.draw();
}
