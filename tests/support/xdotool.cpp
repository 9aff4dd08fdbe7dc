/*
 * Starts external programs such as xdotool directly through posix_spawnp, with no shell, and can
 * wait for them to end. MoveTo builds xdotool's arguments for a pointer move after checking the
 * point against the first display.
 */
#include "xdotool.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <wx/display.h>

extern char** environ;

pid_t SpawnQuietly(const std::vector<std::string>& args)
{
    // The pointers borrow the strings in args, so args must outlive the spawn; the null entry ends
    // argv.
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only standard output goes to /dev/null; standard error stays with the test.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    // posix_spawnp looks argv[0] up on PATH and passes the test's own environment, so variables
    // such as DISPLAY reach the child.
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed != 0 ? -1 : pid;
}

bool RunsToSuccess(const std::vector<std::string>& args)
{
    const pid_t pid = SpawnQuietly(args);
    int status = 0;
    // False when the program could not start, the wait failed, a signal ended it or it exited with
    // a nonzero status.
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool HaveXdotool()
{
    return RunsToSuccess({"xdotool", "version"});
}

std::vector<std::string> MoveTo(const wxPoint& at)
{
    // A point off the screen fails the test, but the arguments are still returned.
    EXPECT_TRUE(wxDisplay(0u).GetGeometry().Contains(at)) << at.x << "," << at.y << " is off the screen";
    return {"mousemove", std::to_string(at.x), std::to_string(at.y)};
}
