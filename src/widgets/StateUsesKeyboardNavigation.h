// A screen that moves a keyboard focus over its widgets before its own update.
#pragma once

#include "core/State.h"
#include "widgets/KeyboardNavigation.h"

class StateUsesKeyboardNavigation : public State {
public:
    // Runs the focus graph with this frame's key bits, then the screen's own
    // update; it never asks for a switch.
    StateTransition* updateState() override;

protected:
    // The screen's work of the frame, after the focus has moved.
    virtual void updateWithKeyboardNavigation() = 0;

    KeyboardNavigation keyboardNavigation;
};
