// Runs a part of a test in a process of its own: a hold taken there goes with
// it, and it may drop to an unprivileged user, for whom permissions count
// (root passes every permission check).
#pragma once

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

// The unprivileged user and group a child of root drops to.
const unsigned nobodyId = 65534;

// Runs report() in a child process and returns what it reported ("" for a
// pass, else what failed); as nobodyId when unprivileged and this process is
// root, whom no permission stops. *ran (when given) is false when that user
// cannot be taken; a child that ends without reporting says how it ended.
inline std::string reportOfChild(const std::function<std::string()>& report, bool unprivileged = false,
                                 bool* ran = nullptr) {
    int ends[2];
    if (pipe(ends) != 0)
        return "no pipe";
    fflush(nullptr);
    pid_t child = fork();
    if (child < 0)
        return "no child";
    if (child == 0) {
        close(ends[0]);
        if (unprivileged && geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(nobodyId) != 0 || setuid(nobodyId) != 0))
            _exit(77);
        std::string text = report();
        fflush(nullptr);
        _exit(write(ends[1], text.data(), text.size()) == (ssize_t)text.size() ? 0 : 1);
    }
    close(ends[1]);
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, (size_t)n);
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    bool couldRun = !(WIFEXITED(status) && WEXITSTATUS(status) == 77);
    if (ran)
        *ran = couldRun;
    if (couldRun && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
        text += "(the child ended with status " + std::to_string(status) + ")";
    return text;
}

// Runs a test's body in a child process, for a body that starts the game: the
// game starts once per process (its GL set-up, the models, fonts and sounds
// it caches belong to the first start), so a test repeated in one program
// starts each round in a process of its own. The child prints its failures
// as they happen; the test fails when any check failed there, or when the
// child ended another way.
inline void inChildProcess(const std::function<void()>& body) {
    std::string report = reportOfChild([&body] {
        body();
        return ::testing::Test::HasFailure() ? std::string("a check failed in the child process") : std::string();
    });
    if (!report.empty())
        ADD_FAILURE() << report;
}
