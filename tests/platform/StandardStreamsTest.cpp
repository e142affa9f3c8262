// The standard streams a program is started without: each is filled at load
// with the null device, so that no file the program opens takes its number.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

// Run again as a process of its own with the three streams closed (the
// environment says which run this is); that one checks what it was given.
TEST(StandardStreams, ClosedOnesAreFilledAtLoad) {
    if (getenv("ZORBIX_TEST_STREAMS_CLOSED")) {
        for (int fd = 0; fd <= 2; fd++) {
            struct stat info;
            ASSERT_EQ(fstat(fd, &info), 0) << fd;
            EXPECT_TRUE(S_ISCHR(info.st_mode) && info.st_rdev == makedev(1, 3)) << fd;
        }
        int opened = open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
        EXPECT_GT(opened, 2);
        close(opened);
        return;
    }
    fflush(nullptr);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        setenv("ZORBIX_TEST_STREAMS_CLOSED", "1", 1);
        close(0);
        close(1);
        close(2);
        execl("/proc/self/exe", "test_platform", "--gtest_filter=StandardStreams.ClosedOnesAreFilledAtLoad",
              (char*)nullptr);
        _exit(127);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}
