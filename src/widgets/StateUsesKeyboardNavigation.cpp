// A screen that moves a keyboard focus over its widgets before its own update.
#include "widgets/StateUsesKeyboardNavigation.h"

StateTransition* StateUsesKeyboardNavigation::updateState() {
    keyboardNavigation.update(State::keyJustGotPressedBitArray);
    updateWithKeyboardNavigation();
    return nullptr;
}
