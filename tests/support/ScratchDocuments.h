// A documents folder of the test program's own: made in /tmp when the program
// starts, named to the game through ZORBIX_DOCUMENTS (which child processes
// inherit), and removed with everything in it when the program exits, also
// through exit(). Whatever the player keeps under the game's data/ then
// changes no test, and programs running at once never write into the same
// folder. Only the process that made it removes it.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace scratchdocuments {

inline std::string& folder() {
    static std::string made;
    return made;
}

// The process that made the folder: a death test's child forked from it
// (gtest's "fast" style) runs the same exit handlers, and must leave the
// folder to the program that is still running.
inline pid_t& maker() {
    static pid_t pid = 0;
    return pid;
}

inline void remove() {
    if (getpid() != maker())
        return;
    std::string command = "chmod -R u+w '" + folder() + "' && rm -rf '" + folder() + "'";
    if (std::system(command.c_str()) != 0)
        std::fprintf(stderr, "could not remove %s\n", folder().c_str());
}

}  // namespace scratchdocuments

// A folder of this name in the program's documents folder, made when missing,
// for a test whose death test child must find the files the test made: the
// child runs the test's body again, with the documents folder it inherited.
// The test removes the folder when done; at the latest it goes with the
// documents folder.
inline std::string scratchDocumentsSubfolder(const std::string& name) {
    const char* documents = std::getenv("ZORBIX_DOCUMENTS");
    std::string folder = std::string(documents ? documents : ".") + "/" + name;
    mkdir(folder.c_str(), 0700);
    return folder;
}

// Call first thing in main. A death test's child (the program run again by
// gtest) keeps the folder of the run that started it.
inline void useScratchDocuments(int argc, char** argv) {
    for (int i = 1; i < argc; i++)
        if (std::strncmp(argv[i], "--gtest_internal_run_death_test", 31) == 0)
            return;
    char pattern[] = "/tmp/zorbix_documents_XXXXXX";
    if (!mkdtemp(pattern)) {
        std::perror("making the documents folder of the tests");
        std::exit(1);
    }
    scratchdocuments::folder() = pattern;
    scratchdocuments::maker() = getpid();
    setenv("ZORBIX_DOCUMENTS", pattern, 1);
    std::atexit(scratchdocuments::remove);
}
