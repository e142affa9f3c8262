// Runs a part of a test in a process of its own: a hold taken there goes with
// it, and it may drop to an unprivileged user, for whom permissions count
// (root passes every permission check).
#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

// The unprivileged user and group a child drops to when the tests run as root.
const unsigned nobodyId = 65534;

// Runs body in a child process: its result is the child's exit status (0 for
// a pass, any other number saying which check failed); -1 when the child did
// not end normally, 125 when it could not drop to the unprivileged user.
// With unprivileged, a child of root runs as nobodyId.
inline int inChild(const std::function<int()>& body, bool unprivileged = false) {
    fflush(nullptr);
    pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        if (unprivileged && geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(nobodyId) != 0 || setuid(nobodyId) != 0))
            _exit(125);
        int result = body();
        fflush(nullptr);
        _exit(result);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}
