// The checks of the files' roles look at the files themselves (sameFile),
// whatever names they are given by; a file that does not exist yet can still
// be named twice.
#include "FileRoles.h"

#include <string>

#include "core/DocumentsFolder.h"
#include "core/myfopen.h"
#include "levelplay/HashChain.h"
#include "levelplay/Replay.h"
#include "platform/FileTarget.h"
#include "platform/sameFile.h"

// A file a run is given: its option, its name and whether the run writes it.
struct GivenFile {
    std::string option, path;
    bool written;
    // A replay given by id is shown by its id, not by its document's path.
    std::string id = "";
};

static std::vector<GivenFile> filesOf(const Run& r) {
    std::vector<GivenFile> files;
    if (!r.replayFile.empty())
        files.push_back({"--replay-file", r.replayFile, false});
    else if (r.replayId >= 0)
        files.push_back({r.replayWeb ? "--replay-web" : "--replay",
                         pathToDocument(Replay::getPath(r.replayId, r.replayWeb)), false, std::to_string(r.replayId)});
    if (r.inputFromFile())
        files.push_back({"--input", r.inputSpec, false});
    if (!r.hashesIn.empty())
        files.push_back({"--check-hashes", r.hashesIn, false});
    for (const Run::Script& s : r.scripts)
        files.push_back({"--add-script", s.file, false});
    if (!r.hashesOut.empty())
        files.push_back({"--hashes", r.hashesOut, true});
    return files;
}

// "--option "FILE"", with the run's number when there are several.
static std::string shown(const GivenFile& f, size_t run, size_t runs) {
    return f.option + " " + (f.id.empty() ? quoted(f.path) : f.id) +
           (runs > 1 ? " of run " + std::to_string(run + 1) : "");
}

// What the chain out of run i goes over: a file that a run reads, or an
// earlier run's chain (two chains are told at the later run's); "" for
// nothing.
static std::string chainOverGivenFile(const GivenFile& out, size_t i, const std::vector<Run>& runs) {
    for (size_t j = 0; j < runs.size(); j++)
        for (const GivenFile& f : filesOf(runs[j]))
            if (!(f.written && (j >= i || hashChainWrittenInPlace(out.path))) && sameFile(out.path, f.path))
                return shown(out, i, runs.size()) + ": the same file as " + shown(f, j, runs.size());
    return "";
}

// What the copy of run i's replay file goes over: a file a run is given that
// is the copy or its temporary file; "" for nothing. A replay file that is
// itself the copy or its temporary file is not copied.
static std::string copyOverGivenFile(size_t i, const std::vector<Run>& runs) {
    std::string standIn = pathToDocument(Replay::getPath(0, true));
    const std::string& replay = runs[i].replayFile;
    if (replay.empty() || sameFile(replay, standIn) || sameFile(replay, standIn + ".tmp"))
        return "";
    for (size_t j = 0; j < runs.size(); j++)
        for (const GivenFile& f : filesOf(runs[j]))
            if (!(j == i && f.option == "--replay-file") &&
                (sameFile(f.path, standIn) || sameFile(f.path, standIn + ".tmp")))
                return shown({"--replay-file", replay, false}, i, runs.size()) +
                       ": its copy in the documents folder would go over " + shown(f, j, runs.size());
    return "";
}

static const char* const inDocuments = "a file the game keeps in its documents folder, which the run may read or write";
static const char* const inRessources = "in the game's resource folder, which the run may read";

std::string placeOfGameFiles(const std::string& path) {
    if (isGameDocumentPath(path))
        return isDocumentsFolderPath(path) ? "the game's documents folder, which the run may read or write"
                                           : inDocuments;
    bool itself = false;
    if (isGameRessourcePath(path, &itself))
        return itself ? "the game's resource folder, which the run may read" : inRessources;
    return "";
}

std::string placeOfGameFilesAt(const OpenTarget& target) {
    return isGameDocumentAt(target) ? inDocuments : isGameRessourceAt(target) ? inRessources : "";
}

int checkFileRoles(const char* program, const std::vector<Run>& runs) {
    for (size_t i = 0; i < runs.size(); i++) {
        for (const GivenFile& out : filesOf(runs[i])) {
            std::string wrong = out.written ? chainOverGivenFile(out, i, runs) : "";
            if (!wrong.empty())
                return wrongCall(program, wrong);
        }
        std::string wrong = copyOverGivenFile(i, runs);
        if (!wrong.empty())
            return wrongCall(program, wrong);
    }
    for (size_t i = 0; i < runs.size(); i++)
        for (const GivenFile& out : filesOf(runs[i])) {
            std::string why = out.written ? placeOfGameFiles(out.path) : "";
            if (!why.empty())
                return wrongCall(program, shown(out, i, runs.size()) + ": " + why);
        }
    return -1;
}
