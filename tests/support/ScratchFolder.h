// An empty folder of the test's own under /tmp, removed with everything in it
// when the object goes. Unlike TempGameDir it changes neither the working
// directory nor the documents folder: for files a test hands to the game by
// name (an input script, a screenshot, a tool's output).
#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

class ScratchFolder {
public:
    ScratchFolder() {
        char pattern[] = "/tmp/zorbix_scratch_XXXXXX";
        if (!mkdtemp(pattern)) {
            std::perror("making a scratch folder");
            std::abort();
        }
        root = pattern;
    }
    ~ScratchFolder() {
        std::string command = "chmod -R u+w '" + root + "' && rm -rf '" + root + "'";
        if (std::system(command.c_str()) != 0)
            std::fprintf(stderr, "could not remove %s\n", root.c_str());
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The path of a name in the folder.
    std::string path(const std::string& name) const { return root + "/" + name; }
    // Writes a file in the folder, replacing what was there; its path.
    std::string write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path(name), std::ios::binary | std::ios::trunc) << bytes;
        return path(name);
    }

    std::string root;
};
