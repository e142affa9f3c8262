// Another process holding a folder, as a running game or simulator holds its
// documents folder; killed (never let go cleanly) when the holder goes.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/holdFolder.h"

class FolderHolder {
public:
    // Returns once the child holds the folder; held() says whether it could.
    explicit FolderHolder(const std::string& folder) {
        int ready[2];
        if (pipe(ready) != 0)
            return;
        child = fork();
        if (child == 0) {
            char byte = holdFolder(folder) == 0 ? 'h' : 'f';
            if (write(ready[1], &byte, 1) != 1)
                _exit(2);
            pause();
            _exit(0);
        }
        char byte = 0;
        holding = child > 0 && read(ready[0], &byte, 1) == 1 && byte == 'h';
        close(ready[0]);
        close(ready[1]);
    }
    ~FolderHolder() { kill(); }
    FolderHolder(const FolderHolder&) = delete;
    FolderHolder& operator=(const FolderHolder&) = delete;

    bool held() const { return holding; }
    // Ends the holding process with SIGKILL and waits for it.
    void kill() {
        if (child <= 0)
            return;
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        child = -1;
    }

private:
    pid_t child = -1;
    bool holding = false;
};
