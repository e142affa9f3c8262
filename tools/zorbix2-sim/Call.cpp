// Reading zorbix2-sim's call. A run's values are all checked here, before
// anything runs; the files they name are read only when their run starts.
#include "Call.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "levelplay/LevelList.h"
#include "platform/escaped.h"

void printUsage(FILE* out, const char* program) {
    fprintf(out,
            "usage: %s [--seed N] [--difficulty N] [--input SPEC] [--save-replay] [--draw] [--replay-rules] "
            "[--add-script PATH=FILE]...\n"
            "          [--hashes FILE] [--check-hashes FILE] (LEVEL STEPS | --replay ID |\n"
            "          --replay-web ID | --replay-file FILE)\n"
            "       %s RUN --then RUN [--then RUN]...   (several runs after one start-up)\n",
            program, program);
}

std::string quoted(const std::string& text) { return "\"" + escaped(text) + "\""; }

int wrongCall(const char* program, const std::string& what) {
    fprintf(stderr, "%s: %s\n", program, what.c_str());
    printUsage(stderr, program);
    return 2;
}

// The options that take no value.
static const char* const flags[] = {"--save-replay", "--replay-rules", "--draw", "--help"};

// The options that take a value, and what that value is.
struct ValuedOption {
    const char* name;
    const char* value;
};
static const ValuedOption valuedOptions[] = {
    {"--seed", "a whole number"},
    {"--difficulty", "0, 1 or 2"},
    {"--input", "neutral, random:SEED, pilot or a file name"},
    {"--add-script", "PATH=FILE"},
    {"--hashes", "a file name"},
    {"--check-hashes", "a file name"},
    {"--replay", "a replay id"},
    {"--replay-web", "a replay id"},
    {"--replay-file", "a file name"},
};

static bool isFlag(const std::string& text) {
    for (const char* flag : flags)
        if (text == flag)
            return true;
    return false;
}

// The valued option of that name; null for any other text.
static const ValuedOption* valuedOption(const std::string& text) {
    for (const ValuedOption& option : valuedOptions)
        if (text == option.name)
            return &option;
    return nullptr;
}

// A whole number from low to high in plain decimal digits (no sign, no
// spaces), with nothing after it.
static bool parseWhole(const std::string& text, long long low, long long high, long long* out) {
    if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    long long v = strtoll(text.c_str(), nullptr, 10);
    if (v < low || v > high)
        return false;
    *out = v;
    return true;
}

static bool parseWhole(const std::string& text, long long low, long long high, int* out) {
    long long v = 0;
    if (!parseWhole(text, low, high, &v))
        return false;
    *out = (int)v;
    return true;
}

// Counts (steps, seeds) are capped at 100,000,000.
static const char* countRange = "expected a whole number from 0 to 100000000";
static bool parseCount(const std::string& text, int* out) { return parseWhole(text, 0, 100000000, out); }

static void setFlag(const std::string& flag, Run* run) {
    if (flag == "--save-replay")
        run->saveReplay = true;
    else if (flag == "--replay-rules")
        run->replayRules = true;
    else if (flag == "--draw")
        run->draw = true;
}

// Takes a valued option's value, given as `given` (the option and the value
// quoted), into the run. The status of a wrong call, or -1 when it is good.
static int takeValue(const char* program, const std::string& option, const std::string& value, const std::string& given,
                     Run* run) {
    auto wrong = [&](const std::string& why) { return wrongCall(program, given + ": " + why); };
    bool isFile = option == "--hashes" || option == "--check-hashes" || option == "--replay-file" ||
                  (option == "--input" && SimulatedInput::namesFile(value));
    if (isFile && value.empty())
        return wrong("an empty file name");
    if (option == "--input") {
        // A named input is part of the call; a file is read when its run starts.
        std::string error;
        if (!SimulatedInput::namesFile(value) && !SimulatedInput().parse(value, &error))
            return wrong(error);
        run->inputSpec = value;
    } else if (option == "--seed") {
        if (!parseCount(value, &run->cSeed))
            return wrong(countRange);
    } else if (option == "--difficulty") {
        if (!parseWhole(value, 0, 2, &run->difficulty))
            return wrong("expected 0, 1 or 2");
    } else if (option == "--add-script") {
        size_t eq = value.find('=');
        if (eq == std::string::npos)
            return wrong("cannot add the script: expected PATH=FILE");
        Run::Script script{value.substr(0, eq), value.substr(eq + 1)};
        if (script.path.empty())
            return wrong("an empty script path");
        // Every store path begins with "/": a script added at another is never loaded.
        if (script.path[0] != '/')
            return wrong("a store path begins with \"/\"");
        if (script.file.empty())
            return wrong("an empty file name");
        // The store keeps one script at a path: a second file would silently
        // take the place of the first.
        for (const Run::Script& added : run->scripts)
            if (added.path == script.path)
                return wrong("--add-script " + quoted(added.path + "=" + added.file) +
                             " adds that store path already, and a run takes one file for each");
        run->scripts.push_back(script);
    } else if (option == "--hashes") {
        run->hashesOut = value;
    } else if (option == "--check-hashes") {
        run->hashesIn = value;
    } else if (option == "--replay" || option == "--replay-web") {
        if (!parseWhole(value, 1, INT_MAX, &run->replayId))
            return wrong("expected a replay id from 1 to " + std::to_string(INT_MAX));
        run->replayWeb = option == "--replay-web";
    } else {
        run->replayFile = value;
    }
    return -1;
}

// Whether a level (index or store path) is an infinity level, whose games
// are recorded.
static bool isRecordedLevel(const std::string& level) {
    LevelList* list = LevelList::getInstance();
    long long index = 0;
    std::string path = parseWhole(level, 0, INT_MAX, &index) ? list->getLevelPathFromIndex((int)index) : level;
    return !path.empty() && list->getLevelInformation(path) != nullptr;
}

// Checks a run read whole, whose arguments that are no option are
// positional: a replay takes none of them and no input, and records
// nothing; a level takes LEVEL STEPS. The status of a wrong call, or -1 when
// the run is good.
static int checkRun(const char* program, const std::vector<std::string>& positional, bool inputGiven, Run* run) {
    std::string given;
    for (const std::string& p : positional)
        given += (given.empty() ? "" : " ") + quoted(p);
    if (run->playback()) {
        std::string replay = run->replayFile.empty()
                                 ? (run->replayWeb ? "--replay-web " : "--replay ") + std::to_string(run->replayId)
                                 : "--replay-file " + quoted(run->replayFile);
        if (!positional.empty())
            return wrongCall(program, replay + ": a replay takes no LEVEL STEPS, but " + given + " given");
        if (inputGiven)
            return wrongCall(program, "--input " + quoted(run->inputSpec) + ": a replay plays its own input");
        if (run->saveReplay)
            return wrongCall(program, "--save-replay with " + replay +
                                          ": only infinity games are recorded, not a replay played back");
        return -1;
    }
    if (positional.size() != 2)
        return wrongCall(program, "expected LEVEL STEPS or a replay, " +
                                      (positional.empty() ? std::string("none given") : "given " + given));
    run->level = positional[0];
    if (run->level.empty())
        return wrongCall(program, "LEVEL \"\": an empty level name");
    if (!parseCount(positional[1], &run->steps))
        return wrongCall(program, "STEPS " + quoted(positional[1]) + ": " + countRange);
    if (run->saveReplay && !isRecordedLevel(run->level))
        return wrongCall(program, "--save-replay with LEVEL " + quoted(run->level) +
                                      ": only infinity games are recorded, and it is no infinity level");
    return -1;
}

// Reads the options of one run from argv[*at] up to "--then" or the end;
// *at then points past them. The status to exit with, or -1 when they are good.
static int readRun(const char* program, int argc, char** argv, int* at, Run* run) {
    std::vector<std::string> positional;
    // The valued options given so far (a replay's three as one), each with
    // how it was given: a run takes each once, scripts excepted.
    std::vector<std::pair<std::string, std::string>> takenOnce;
    bool inputGiven = false;
    int i = *at;
    for (; i < argc && strcmp(argv[i], "--then") != 0; i++) {
        std::string a = argv[i];
        run->arguments += (run->arguments.empty() ? "" : " ") + escaped(a);
        if (isFlag(a)) {
            if (a == "--help") {
                printUsage(stdout, program);
                return 0;
            }
            setFlag(a, run);
            continue;
        }
        if (a.compare(0, 2, "--") != 0) {
            positional.push_back(a);
            continue;
        }
        const ValuedOption* option = valuedOption(a);
        if (!option)
            return wrongCall(program, quoted(a) + ": no such option");
        if (i + 1 == argc || strcmp(argv[i + 1], "--then") == 0)
            return wrongCall(program, a + ": no value given");
        std::string value = argv[++i];
        run->arguments += " " + escaped(value);
        std::string given = a + " " + quoted(value);
        // An option where a value should be is most likely a value forgotten.
        if (isFlag(value) || valuedOption(value))
            return wrongCall(program, given + ": expected " + option->value + ", not an option");
        if (a != "--add-script") {
            std::string role = a == "--replay-web" || a == "--replay-file" ? "--replay" : a;
            for (const auto& taken : takenOnce)
                if (taken.first == role)
                    return wrongCall(program, given + ": " + taken.second + " is given already, and a run takes one");
            takenOnce.push_back({role, given});
        }
        inputGiven = inputGiven || a == "--input";
        int status = takeValue(program, a, value, given, run);
        if (status >= 0)
            return status;
    }
    *at = i;
    return checkRun(program, positional, inputGiven, run);
}

int readCall(const char* program, int argc, char** argv, std::vector<Run>* runs) {
    for (int at = 1; at <= argc; at++) {
        runs->emplace_back();
        int status = readRun(program, argc, argv, &at, &runs->back());
        if (status >= 0)
            return status;
    }
    return -1;
}
