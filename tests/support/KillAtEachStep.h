// Stops a write at each of its steps in turn, as a kill would: the write runs
// in a child process that ends right before the Nth step the whole-file
// writer takes (each call of WholeFileFaults::beforeStep, which lists them;
// a write that saves more than one file takes the steps of each in turn), for
// N = 1, 2, ... until a write runs to its end before its stop comes. The test
// looks at what each stop left:
//
//     KillAtEachStep kills(20);
//     while (kills.next()) {
//         SCOPED_TRACE(kills.stop());
//         ... the files as before the write ...
//         bool stopped = kills.run([&] { ...the write... });
//         ... what is left, then the next write ...
//     }
//     EXPECT_TRUE(kills.ranToTheEnd());
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "platform/replaceFileWhole.h"

class KillAtEachStep {
public:
    // Tries the stops from 1 up to limit - 1.
    explicit KillAtEachStep(int limit) : limit(limit) {}

    // Moves to the next stop: false once a write ran to its end, or a child
    // failed, or the limit is reached.
    bool next() {
        if (!stopped || at + 1 >= limit)
            return false;
        at++;
        return true;
    }
    // The step the current write is stopped before, counted from 1.
    int stop() const { return at; }

    // Runs the write in a child process stopped before step stop(); true when
    // it was stopped there, false when it ran to its end first. A child that
    // ends any other way is a test failure, and the last stop.
    bool run(const std::function<void()>& write) {
        stopped = false;
        pid_t child = fork();
        if (child < 0) {
            ADD_FAILURE() << "cannot fork the writer";
            return false;
        }
        if (child == 0) {
            stopAt() = at;
            reached() = 0;
            WholeFileFaults::beforeStep = [] {
                if (++reached() == stopAt())
                    _exit(0);
            };
            write();
            _exit(3);
        }
        int status = 0;
        if (waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
            (WEXITSTATUS(status) != 0 && WEXITSTATUS(status) != 3)) {
            ADD_FAILURE() << "the writer stopped before step " << at << " ended with status " << status;
            return false;
        }
        ranOn = WEXITSTATUS(status) == 3;
        stopped = !ranOn;
        return stopped;
    }

    // True when the last write ran to its end: a stop was tried before every step.
    bool ranToTheEnd() const { return ranOn; }

private:
    // The child's stop and the steps it reached (beforeStep takes no state).
    static int& stopAt() {
        static int value;
        return value;
    }
    static int& reached() {
        static int value;
        return value;
    }

    int limit;
    int at = 0;
    bool stopped = true;
    bool ranOn = false;
};
