// The level screen: the level menu's answers, replays checked before playing.
#include "screens/StateChooseLevel.h"

#include "core/DocumentsFolder.h"
#include "core/StateTransition.h"
#include "levelplay/LevelInformation.h"
#include "levelplay/LevelList.h"
#include "levelplay/Replay.h"
#include "levelplay/StatePlay.h"
#include "savedata/Preferences.h"
#include "savedata/Scores.h"
#include "screens/LevelMenu.h"
#include "screens/StateChooseInfinity.h"
#include "screens/StateDownloadFile.h"
#include "screens/StateSendScores.h"
#include "screens/StateShowInfo.h"
#include "widgets/BackButton.h"

// The level menu's answers; a replay of row i answers FIRST_ROW + i.
enum LevelMenuCode { START = 1, BACK = 2, UPLOAD = 4, REFRESH = 5, FIRST_ROW = 6 };

StateChooseLevel::StateChooseLevel(int number) {
    // LAST_CHOSEN reads the saved level number.
    levelNumber = number == LAST_CHOSEN ? Preferences::getInstance()->getLastChosenLevelNumber() : number;
    // A number outside the catalogue (a damaged preference) opens level 0.
    if (levelNumber < 0 || levelNumber >= LevelList::getInstance()->getNumberOfLevels())
        levelNumber = 0;
    panel = new LevelMenu(levelNumber);
}

// Reopens the level screen at the saved level, for screens that return here.
StateTransition* StateChooseLevel::backToLastChosen(int type) {
    return new StateTransition(new StateChooseLevel(LAST_CHOSEN), type);
}

// Saves the shown level so that LAST_CHOSEN reopens it.
StateChooseLevel::~StateChooseLevel() {
    Preferences::getInstance()->setLastChosenLevelNumber(levelNumber);
    Preferences::getInstance()->save();
    delete panel;
}

void StateChooseLevel::draw() { panel->draw(); }

void StateChooseLevel::backButtonIsPressed() { panel->getBackButton()->externalyPressed(); }

StateTransition* StateChooseLevel::updateState() {
    // The panel is updated every frame, even while leaving or inactive; only its answer is ignored
    // then.
    int code = panel->update(State::keyJustGotPressedBitArray);
    if (leaving || !active)
        return nullptr;
    // The entry is looked up each frame; a missing one answers nothing.
    const LevelInformation* entry = LevelList::getInstance()->getLevelInformation(levelNumber);
    if (!entry)
        return nullptr;
    switch (code) {
    case START:
        leaving = true;
        return new StateTransition(new StateShowInfo(new StatePlay(entry->path, false, false), levelNumber),
                                   StateTransition::TRANSITION_1);
    case BACK: leaving = true; return new StateTransition(new StateChooseInfinity(), StateTransition::TRANSITION_2);
    case UPLOAD: leaving = true; return new StateTransition(new StateSendScores(), StateTransition::TRANSITION_1);
    case REFRESH:
        leaving = true;
        return new StateTransition(new StateDownloadFile(0, 0, ""), StateTransition::TRANSITION_1);
    }
    // Codes below FIRST_ROW not handled above, such as 0 and 3, do nothing.
    if (code < FIRST_ROW)
        return nullptr;
    // A code of 8, for instance, is row 2.
    int row = code - FIRST_ROW;
    Scores* scores = Scores::getInstance();
    bool local = panel->getIsShowingLocalScores();
    // The row is looked up in the kind of list the panel shows; a missing list or a row past its
    // end does nothing.
    ScoresForALevel* list =
        local ? scores->getLocalScoresForLevel(entry->path) : scores->getWebScoresForLevel(entry->path);
    if (!list || row >= (int)list->scores.size())
        return nullptr;
    Score* score = list->scores[row];
    if (local) {
        // An own replay that is missing or damaged does nothing.
        if (!Replay::isPlayable(Replay::getPath(score->replay, false)))
            return nullptr;
        leaving = true;
        return new StateTransition(new StatePlay(score->replay, false, score->name), StateTransition::TRANSITION_1);
    }
    // Every path below leaves, so leaving is set once here.
    leaving = true;
    // A stored world replay is played if it can be. Otherwise it is deleted and, like one never
    // stored, downloaded under the score's name.
    if (Replay::replayExists(score->replay, true)) {
        if (Replay::isPlayable(Replay::getPath(score->replay, true)))
            return new StateTransition(new StatePlay(score->replay, true, score->name), StateTransition::TRANSITION_2);
        // A stored world replay that cannot be played is fetched again.
        myRemoveForDocument(Replay::getPath(score->replay, true));
    }
    return new StateTransition(new StateDownloadFile(1, score->replay, score->name), StateTransition::TRANSITION_1);
}
