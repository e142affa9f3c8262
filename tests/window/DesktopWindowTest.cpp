// The desktop back end in a real X server (Xvfb): window, surface, input, exit.
#include <GLES/gl.h>
#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "core/Game.h"
#include "core/KeyPress.h"
#include "core/MainLoop.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "savedata/Preferences.h"
#include "support/HeadlessGame.h"
#include "support/InChild.h"
#include "support/VirtualServer.h"

extern char** environ;

namespace {

bool onPath(const char* program) {
    const char* path = getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (access((dir + "/" + program).c_str(), X_OK) == 0)
            return true;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return false;
}

void pushMouse(Uint32 type, int x, int y) {
    SDL_Event e = {};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    SDL_PushEvent(&e);
}

void pushKey(Uint32 type, SDL_Keycode key) {
    SDL_Event e = {};
    e.type = type;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

void pushFocus(Uint8 event) {
    SDL_Event e = {};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    SDL_PushEvent(&e);
}

// The X server's test extension, which presses the pointer's buttons for
// real, loaded where it is installed; null functions where it is not.
struct FakeButtons {
    FakeButtons() {
        x11 = dlopen("libX11.so.6", RTLD_NOW);
        xtst = dlopen("libXtst.so.6", RTLD_NOW);
        if (!x11 || !xtst)
            return;
        auto open = (void* (*)(const char*))dlsym(x11, "XOpenDisplay");
        flush = (int (*)(void*))dlsym(x11, "XFlush");
        closeDisplay = (int (*)(void*))dlsym(x11, "XCloseDisplay");
        button = (int (*)(void*, unsigned, int, unsigned long))dlsym(xtst, "XTestFakeButtonEvent");
        if (open && flush && closeDisplay && button)
            display = open(nullptr);
    }
    ~FakeButtons() {
        if (display)
            closeDisplay(display);
        if (xtst)
            dlclose(xtst);
        if (x11)
            dlclose(x11);
    }
    // The left button pressed (true) or let go.
    void left(bool down) {
        button(display, 1, down ? 1 : 0, 0);
        flush(display);
    }
    void* x11 = nullptr;
    void* xtst = nullptr;
    void* display = nullptr;
    int (*flush)(void*) = nullptr;
    int (*closeDisplay)(void*) = nullptr;
    int (*button)(void*, unsigned, int, unsigned long) = nullptr;
};

// Runs frames until the mouse's touch (id 0) is held or not, within a bound.
bool mouseTouchBecomes(bool held) {
    for (int i = 0; i < 300; i++) {
        bool mouseHeld = (mainLoop.used1 && mainLoop.id1 == 0) || (mainLoop.used2 && mainLoop.id2 == 0);
        if (mouseHeld == held)
            return true;
        mainLoopFrame();
    }
    return false;
}

// With the music off the focus changes no touch: a finger stays held, and so
// does the mouse while its button is held. A mouse release that reached no
// window while the window had no focus (the button is up, though no release
// came) is reported as the release of the mouse's touch.
void touchesThroughAFocusLostWithTheMusicOff() {
    Preferences::getInstance()->setMusicEnabled(false);
    pushFocus(SDL_WINDOWEVENT_FOCUS_GAINED);
    SDL_Event finger = {};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 3;
    SDL_PushEvent(&finger);
    // Pushed, not pressed: the server's button stays up, as after a lost release.
    pushMouse(SDL_MOUSEBUTTONDOWN, 100, 50);
    mainLoopFrame();
    ASSERT_TRUE(mainLoop.used1 && mainLoop.used2);
    ASSERT_EQ(mainLoop.id2, 0) << "the mouse";
    pushFocus(SDL_WINDOWEVENT_FOCUS_LOST);
    mainLoopFrame();
    EXPECT_TRUE(mainLoop.used1) << "the finger stays held";
    EXPECT_FALSE(mainLoop.used2) << "the mouse button is up: its release is reported";

    FakeButtons buttons;
    if (buttons.display) {
        // A button held for real through the loss of the focus stays held;
        // its release, taken away here as another window would take it, is
        // found and reported.
        pushFocus(SDL_WINDOWEVENT_FOCUS_GAINED);
        SDL_WarpMouseGlobal(640, 400);  // the middle of the window
        buttons.left(true);
        EXPECT_TRUE(mouseTouchBecomes(true));
        pushFocus(SDL_WINDOWEVENT_FOCUS_LOST);
        for (int i = 0; i < 3; i++)
            mainLoopFrame();
        EXPECT_TRUE(mouseTouchBecomes(true)) << "held for real";
        buttons.left(false);
        bool taken = false;
        for (int i = 0; i < 300 && !taken; i++) {
            SDL_PumpEvents();
            SDL_Event up;
            taken = SDL_PeepEvents(&up, 1, SDL_GETEVENT, SDL_MOUSEBUTTONUP, SDL_MOUSEBUTTONUP) == 1;
            if (!taken)
                usleep(10000);
        }
        ASSERT_TRUE(taken);
        mainLoopFrame();
        EXPECT_TRUE(mouseTouchBecomes(false)) << "the lost release is reported";
    } else {
        printf("the X test extension is not loaded: a button held for real is not tested\n");
    }
    finger.type = SDL_FINGERUP;
    SDL_PushEvent(&finger);
    pushFocus(SDL_WINDOWEVENT_FOCUS_GAINED);
    mainLoopFrame();
    EXPECT_FALSE(mainLoop.used1 || mainLoop.used2);
    Preferences::getInstance()->setMusicEnabled(true);
}

}  // namespace

TEST(DesktopWindow, OpensDrawsTakesInputAndCloses) {
    if (!onPath("Xvfb"))
        GTEST_SKIP() << "Xvfb is not installed: the desktop window is not tested";
    VirtualServer server;
    ASSERT_FALSE(server.display.empty()) << "Xvfb did not start";
    // The game starts once per process: each round in a child of its own.
    inChildProcess([&server] {
        setenv("DISPLAY", server.display.c_str(), 1);
        unsetenv("ZORBIX_HEADLESS");
        ASSERT_FALSE(platformIsHeadless());

        ASSERT_EQ(mainStartUp(), 0);
        EXPECT_EQ(mainLoop.width, 1024);
        EXPECT_EQ(mainLoop.height, 600);
        ScriptedScreen* screen = new ScriptedScreen();
        screen->onDraw = drawWhiteQuad;
        Game::getInstance()->setCurrentState(screen);
        for (int i = 0; i < 3; i++)
            mainLoopFrame();

        // The mouse is touch 0, held inside the window.
        pushMouse(SDL_MOUSEBUTTONDOWN, 100, 50);
        mainLoopFrame();
        EXPECT_TRUE(mainLoop.used1);
        EXPECT_EQ(mainLoop.x1, 550);
        EXPECT_EQ(mainLoop.y1, 100);
        pushMouse(SDL_MOUSEMOTION, 5000, -40);
        mainLoopFrame();
        EXPECT_EQ(mainLoop.x1, 600);
        EXPECT_EQ(mainLoop.y1, 1023);
        pushMouse(SDL_MOUSEBUTTONUP, 5000, -40);
        mainLoopFrame();
        EXPECT_FALSE(mainLoop.used1);

        // Fingers are touches of their own, each with its id; losing the focus
        // with the music on lifts them.
        SDL_Event finger = {};
        finger.type = SDL_FINGERDOWN;
        finger.tfinger.fingerId = 3;
        finger.tfinger.x = 0.5f;
        finger.tfinger.y = 0.25f;
        SDL_PushEvent(&finger);
        finger.tfinger.fingerId = 8;
        finger.tfinger.x = 1.0f;
        finger.tfinger.y = 1.0f;
        SDL_PushEvent(&finger);
        mainLoopFrame();
        EXPECT_TRUE(mainLoop.used1 && mainLoop.used2);
        EXPECT_NE(mainLoop.id1, mainLoop.id2);
        EXPECT_EQ(mainLoop.x1, 600 - 150);
        EXPECT_EQ(mainLoop.y1, 512);
        EXPECT_EQ(mainLoop.x2, 1);
        EXPECT_EQ(mainLoop.y2, 1023);
        SDL_Event focus = {};
        focus.type = SDL_WINDOWEVENT;
        focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        SDL_PushEvent(&focus);
        mainLoopFrame();
        EXPECT_FALSE(mainLoop.used1 || mainLoop.used2);
        touchesThroughAFocusLostWithTheMusicOff();

        // Keys feed the key bits; P pauses the screen.
        KeyPress::getKeyJustGotPressedBitArray();
        pushKey(SDL_KEYDOWN, SDLK_k);
        pushKey(SDL_KEYDOWN, SDLK_RETURN);
        pushKey(SDL_KEYDOWN, SDLK_p);
        mainLoopFrame();
        EXPECT_EQ(State::keyIsPressedBitArray, 0x120);
        EXPECT_EQ(screen->pauses, 1);
        pushKey(SDL_KEYUP, SDLK_k);
        pushKey(SDL_KEYUP, SDLK_RETURN);
        mainLoopFrame();
        EXPECT_EQ(State::keyIsPressedBitArray, 0);

        // The frame on the window surface.
        unsigned char rgba[4] = {0, 0, 0, 0};
        glReadPixels(1024 - 350, 150, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        EXPECT_EQ(rgba[0], 255);
        glReadPixels(350, 150, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        EXPECT_EQ(rgba[0], 0);

        // Closing the window is the navigator's exit.
        SDL_Event quit = {};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        int frames = 0;
        while (!mainLoop.exit_application && frames < 10) {
            mainLoopFrame();
            frames++;
        }
        EXPECT_EQ(frames, 1);
        mainShutDown();
    });
}
