// Device parameters and the zoom against a reference width.
#include "core/Device.h"

int Device::screenWidth = 320;
int Device::screenHeight = 480;
float Device::zoom = 1.0f;
float Device::joystickSize = 1.0f;
float Device::screenZoom = 1.0f;
int Device::touchScreenWidth = 10;
int Device::touchScreenHeight = 10;
float Device::touchMultiplier = 1.0f;
float Device::dpi = 1.0f;
float Device::glowSize = 4.0f;
int Device::supportDistinctMultitouch = 2;
bool Device::allowChoosingThePositionOfTheJoystics = true;
bool Device::canPlayMusic = false;
bool Device::canPlaySoundEffects = false;
bool Device::enableExplosionTextures = false;
bool Device::putJoysticksInTheMiddleOfTheScreen = false;
bool Device::useTextureForTitle = false;
bool Device::hasKeyboard = false;
bool Device::runsAndroidNativeActivity = false;
bool Device::autoAdaptsOrientation = false;
bool Device::canVibrate = false;
bool Device::enableGlow = false;
std::string Device::rawName;

std::string Device::getName() {
    static const struct {
        const char* model;
        const char* name;
    } MODEL_NAMES[] = {
        {"iPhone1,1", "iPhone"},      {"iPhone1,2", "iPhone 3G"},   {"iPhone2,1", "iPhone 3GS"},
        {"iPhone3,1", "iPhone 4"},    {"iPod1,1", "iPod touch 1G"}, {"iPod2,1", "iPod touch 2G"},
        {"iPod3,1", "iPod touch 3G"}, {"iPod4,1", "iPod touch 4G"}, {"iPad1,1", "iPad 1G"},
        {"iPad2,1", "iPad 2G"},       {"iPad2,2", "iPad 2G"},       {"iPad2,3", "iPad 2G"},
    };
    for (const auto& entry : MODEL_NAMES) {
        // The match is exact, so an identifier missing from the table, such as "iPad2,4", falls
        // through and returns rawName.
        if (rawName == entry.model)
            return entry.name;
    }
    return rawName;
}

std::string getOSVersion() { return std::string(); }

// Width is set before height, and each setter recalculates the zoom; the zoom reads only the
// width, so the second recalculation gives the same value.
void Device::setScreenSize(int width, int height) {
    setScreenWidth(width);
    setScreenHeight(height);
}

void Device::setScreenWidth(int w) {
    screenWidth = w;
    // The touch width is the screen width scaled by screenZoom and truncated toward zero; for
    // example, width 600 with screenZoom 1.5 gives 900. The zoom must be set before the width for
    // the scaling to apply.
    touchScreenWidth = (int)(w * screenZoom);
    calculateZoom();
}

void Device::setScreenHeight(int h) {
    screenHeight = h;
    touchScreenHeight = (int)(h * screenZoom);
    calculateZoom();
}

void Device::init() {
    canPlayMusic = true;
    putJoysticksInTheMiddleOfTheScreen = true;
    canPlaySoundEffects = true;
    enableExplosionTextures = true;
    calculateZoom();
}

void Device::calculateZoom() {
    int w = screenWidth;
    // Wider screens get a larger reference width; for example, 480 falls below 500 and gets 330.
    double reference = w < 400 ? 320 : w < 500 ? 330 : w < 600 ? 340 : w < 700 ? 350 : 360;
    // The division is done in double and then stored as float: 480 / 330 gives about 1.4545, and
    // 320 / 320 gives 1. joystickSize is overwritten with the same value on every call.
    zoom = joystickSize = (float)(w / reference);
}
