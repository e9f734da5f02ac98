// Runs a check in a child process as an ordinary user: root may read and write anything, so a
// test of what a user may not do drops to "nobody" when the tests run as root.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace glyphora::testing {

/// The exit status `check` returns in the child (0 for success), or -1 when the child could not
/// run as an ordinary user or did not end normally.
inline int AsOrdinaryUser(const std::function<int()>& check) {
    const pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        if (geteuid() == 0 && setuid(65534) != 0)
            _exit(255);
        _exit(check());
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 255)
        return -1;
    return WEXITSTATUS(status);
}

} // namespace glyphora::testing
