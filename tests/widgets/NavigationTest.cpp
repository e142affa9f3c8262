// Keyboard focus: moves along the links in a fixed order, presses the focused
// widget, and does nothing without a keyboard.
#include <gtest/gtest.h>

#include "core/KeyPress.h"
#include "support/StateGuards.h"
#include "support/WidgetTestSupport.h"
#include "widgets/KeyboardNavigation.h"
#include "widgets/NavigationGrid.h"
#include "widgets/NavigationNode.h"
#include "widgets/StateUsesKeyboardNavigation.h"

namespace {

// A 2 x 2 grid of widgets: a b on the top row, c d below.
class NavigationTest : public WidgetTest {
protected:
    // Widget i goes to column i % 2 and row i / 2, so a, b, c and d sit at (0,0), (1,0), (0,1) and
    // (1,1), and the focus starts on c.
    void SetUp() override {
        WidgetTest::SetUp();
        NavigationGrid grid(2, 2);
        for (int i = 0; i < 4; i++) {
            nodes[i] = navigation.addNode(&widgets[i]);
            grid.add(nodes[i], i % 2, i / 2);
        }
        grid.add(nodes[0], 5, 0);  // outside: ignored
        navigation.automaticallySetLinks(&grid, false);
        navigation.setCurrentNode(nodes[2]);
    }
    CanBeExternallyPressed widgets[4];
    NavigationNode* nodes[4] = {};
    KeyboardNavigation navigation;
};

}  // namespace

TEST_F(NavigationTest, UpIsAppliedBeforeRightAndMissingLinksKeepTheFocus) {
    Device::hasKeyboard = true;
    // From c, up reaches a and right then reaches b; ending on b shows that both keys act in the
    // one update.
    navigation.update(KeyPress::BIT_KEY_UP | KeyPress::BIT_KEY_RIGHT);
    EXPECT_EQ(navigation.getCurrentNode(), nodes[1]);
    EXPECT_TRUE(widgets[1].highlighted);
    EXPECT_FALSE(widgets[0].highlighted);
    EXPECT_FALSE(widgets[2].highlighted);
    navigation.update(KeyPress::BIT_KEY_UP);  // nothing above b
    EXPECT_EQ(navigation.getCurrentNode(), nodes[1]);
    navigation.update(KeyPress::BIT_KEY_PRESS);
    EXPECT_TRUE(widgets[1].pressed);
    // The focus moves from b down to d and the press lands on d, so the move comes before the
    // press.
    navigation.update(KeyPress::BIT_KEY_SHOOT_DOWN | KeyPress::BIT_KEY_DOWN);
    EXPECT_TRUE(widgets[3].pressed);
    EXPECT_EQ(events.size(), 4u);  // two presses, each a vibration and a blip
}

TEST_F(NavigationTest, WithoutAKeyboardNothingIsHighlightedOrPressed) {
    // With Device::hasKeyboard left false, not even this mask of many set bits moves the focus.
    navigation.update(0x7FF);
    EXPECT_EQ(navigation.getCurrentNode(), nodes[2]);
    for (auto& w : widgets) {
        EXPECT_FALSE(w.highlighted);
        EXPECT_FALSE(w.pressed);
    }
    // Without a keyboard a widget refuses to be highlighted even when asked directly.
    widgets[0].setIsHighlighted(true);
    EXPECT_FALSE(widgets[0].highlighted);
}

TEST_F(NavigationTest, GridLinksAndEmptyGraph) {
    EXPECT_EQ(nodes[0]->right, nodes[1]);
    EXPECT_EQ(nodes[0]->down, nodes[2]);
    EXPECT_EQ(nodes[0]->up, nullptr);
    EXPECT_EQ(nodes[3]->left, nodes[2]);
    EXPECT_EQ(nodes[3]->right, nullptr);
    Device::hasKeyboard = true;
    KeyboardNavigation empty;
    // A navigation with no nodes has no current node and stays without one after an update.
    empty.update(0x7FF);
    EXPECT_EQ(empty.getCurrentNode(), nullptr);
}

TEST_F(NavigationTest, FocusEchoIsDrawnOnlyWithAKeyboard) {
    Button b("Play", Coord(300, 500, 0), 1);
    b.setIsHighlighted(true);
    b.update();
    // The baseline: the lit pixels of a highlighted button drawn without a keyboard.
    int plain = litPixelsOf([&] { b.draw(); });
    Device::hasKeyboard = true;
    b.setIsHighlighted(true);
    // Several updates with a keyboard before measuring, so the highlighted drawing can differ from
    // the baseline.
    for (int i = 0; i < 20; i++)
        b.update();
    EXPECT_GT(litPixelsOf([&] { b.draw(); }), plain);
}

namespace {

// Two buttons side by side; records what the focus was when its own update ran.
class TwoButtonScreen : public StateUsesKeyboardNavigation {
public:
    // The two buttons are linked only to each other, so the right key moves the focus from
    // buttons[0] to buttons[1].
    TwoButtonScreen() {
        NavigationNode* left = keyboardNavigation.addNode(&buttons[0]);
        NavigationNode* right = keyboardNavigation.addNode(&buttons[1]);
        left->set(nullptr, nullptr, nullptr, right);
        right->set(nullptr, nullptr, left, nullptr);
    }
    void draw() override {}
    // Records the focus as this screen's own update sees it, so a test can tell whether navigation
    // ran first.
    void updateWithKeyboardNavigation() override {
        updates++;
        focusAtUpdate = keyboardNavigation.getCurrentNode();
    }
    NavigationNode* focus() { return keyboardNavigation.getCurrentNode(); }

    CanBeExternallyPressed buttons[2];
    NavigationNode* focusAtUpdate = nullptr;
    int updates = 0;
};

class KeyboardScreenTest : public WidgetTest {};

}  // namespace

TEST_F(KeyboardScreenTest, MovesTheFocusBeforeItsOwnUpdate) {
    SavedValue<int> keys(State::keyJustGotPressedBitArray, KeyPress::BIT_KEY_RIGHT);
    TwoButtonScreen screen;
    NavigationNode* first = screen.focus();
    Device::hasKeyboard = true;
    // No transition is requested, so the screen stays.
    EXPECT_EQ(screen.updateState(), nullptr);
    EXPECT_EQ(screen.updates, 1);
    // The focus already differs from where it started when the screen's own update runs, and it
    // matches the focus afterwards.
    EXPECT_NE(screen.focusAtUpdate, first);
    EXPECT_EQ(screen.focusAtUpdate, screen.focus());
    EXPECT_TRUE(screen.buttons[1].highlighted);

    // The press key on the next update presses the focused buttons[1] and leaves buttons[0] alone.
    State::keyJustGotPressedBitArray = KeyPress::BIT_KEY_PRESS;
    EXPECT_EQ(screen.updateState(), nullptr);
    EXPECT_TRUE(screen.buttons[1].pressed);
    EXPECT_FALSE(screen.buttons[0].pressed);
    EXPECT_EQ(screen.updates, 2);
}
