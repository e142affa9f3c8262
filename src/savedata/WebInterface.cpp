// Score uploads and downloads on the score server (port 80, plain HTTP).
#include "savedata/WebInterface.h"

#include <arpa/inet.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/Device.h"
#include "core/DocumentsFolder.h"
#include "core/Game.h"
#include "levelplay/Replay.h"
#include "platform/readFileBytes.h"
#include "savedata/Download.h"
#include "savedata/HTTPBodyMaker.h"
#include "savedata/Scores.h"

// A name under the reserved ".invalid" domain never resolves, so no score
// reaches a stranger until a server is configured.
const char* const WebInterface::defaultServerHost = "scores.zorbix2.invalid";
// Read once, when statics are set up: an unset variable, or a value that is neither a dotted IPv4
// address nor a host name, falls back to the default.
std::string WebInterface::serverHost = WebInterface::hostFromEnvironment(getenv("ZORBIX_SCORE_SERVER"));

// Accepts at most 253 characters in dot-separated labels of 1 to 63 letters, digits or hyphens,
// none starting or ending with a hyphen; "a..b" fails on its empty label, "-x.com" on its leading
// hyphen and "x.com." on the empty label after its last dot.
static bool isHostName(const std::string& text) {
    if (text.empty() || text.size() > 253)
        return false;
    size_t labelStart = 0;
    // Running one past the end lets the last label be checked exactly as the ones ended by a dot
    // are.
    for (size_t i = 0; i <= text.size(); i++) {
        if (i == text.size() || text[i] == '.') {
            size_t length = i - labelStart;
            if (length == 0 || length > 63 || text[labelStart] == '-' || text[i - 1] == '-')
                return false;
            labelStart = i + 1;
            continue;
        }
        char c = text[i];
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
        if (!ok)
            return false;
    }
    return true;
}

std::string WebInterface::hostFromEnvironment(const char* value) {
    if (!value)
        return defaultServerHost;
    std::string host = value;
    in_addr address;
    if (inet_pton(AF_INET, value, &address) == 1 || isHostName(host))
        return host;
    fprintf(stderr, "ZORBIX_SCORE_SERVER: not a host name or IPv4 address, using %s\n", defaultServerHost);
    return defaultServerHost;
}

std::string WebInterface::uploadCheckValue(const Score& score, const std::string& mapName) {
    char text[5000];
    // Fields are joined with no separator, so score 12 and time 345 give "12345"; the replay and
    // the fourth value are not part of the check, and text past 4999 characters is cut off.
    snprintf(text, sizeof text, "quavex%s%i%i%s%s", score.name.c_str(), score.score, score.time, mapName.c_str(),
             Device::getClass().c_str());
    return Game::encode(text);
}

// The local replay of that number, when it reads whole; false otherwise.
static bool readReplay(int replay, std::string* bytes) {
    int openError = 0;
    // The open error is not looked at: any failure only tells the caller there is no replay to
    // send.
    return DocumentsFolder::get().read(Replay::getPath(replay, false), maxFileBytes, bytes, &openError);
}

Download* WebInterface::postScore(Score* score, std::string mapName, bool sendReplay) {
    HTTPBodyMaker body;
    body.addField("nickName", score->name);
    body.addField("score", score->score);
    body.addField("time", score->time);
    body.addField("hwID", Device::getUniqueID());
    body.addField("hwClass", Device::getClass());
    body.addField("hwModel", Device::getRawName());
    body.addField("mapName", mapName);
    body.addField("hash", uploadCheckValue(*score, mapName));
    std::string replay;
    // A replay that cannot be read does not stop the upload; the score goes without the file.
    if (sendReplay && readReplay(score->replay, &replay))
        body.addFile("replay", (const unsigned char*)replay.data(), (int)replay.size());
    // The caller owns the returned Download.
    return new Download("http://" + serverHost + "/UploadScore_4", &body, serverPort);
}

Download* WebInterface::downloadURL(std::string url, int port) { return new Download(url, port); }
