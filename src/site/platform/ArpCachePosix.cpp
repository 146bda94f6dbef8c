/*
 * Runs `ip neigh flush all` as a child process with its standard streams on /dev/null, then polls
 * every 10 ms until the child ends or the limit passes. If the limit passes, it kills the child
 * and reaps it. The result is empty only on exit status 0. Otherwise it is a text naming the spawn
 * error, wait error, timeout, exit status or ending signal.
 */
#include "site/platform/ArpCache.h"

#include "common/platform/SystemError.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace bw::platform {

// `ip neigh flush all`, started without a shell, its output discarded. Flushing needs the
// right to change the neighbour table; without it the command fails and the cache stays.
std::string flushArpCache(std::chrono::milliseconds limit)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard input is opened read-only and the two outputs write-only, so the child can neither
    // wait on nor print to the tool's console.
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY, 0);
    char ip[] = "ip", neigh[] = "neigh", flush[] = "flush", all[] = "all";
    char* argv[] = {ip, neigh, flush, all, nullptr};
    pid_t pid = 0;
    // The spawn searches PATH for "ip". It returns the error number itself rather than setting
    // errno, which is why `spawned` is what gets turned into text.
    const int spawned = posix_spawnp(&pid, "ip", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return systemErrorText(unsigned(spawned));

    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    for (;;) {
        // With WNOHANG the call returns 0 while the child still runs, letting the loop check the
        // deadline. An EINTR return is simply retried.
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid)
            break;
        if (done < 0 && errno != EINTR)
            return systemErrorText(unsigned(errno));
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(pid, SIGKILL);
            // This blocking wait after SIGKILL reaps the killed child, so no zombie is left. With
            // a limit of 500 ms, for example, about 50 polls pass before the kill.
            waitpid(pid, &status, 0);
            return systemErrorText(ETIMEDOUT);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return {};
    if (WIFEXITED(status))
        return "ip neigh flush all: exit status " + std::to_string(WEXITSTATUS(status));
    return "ip neigh flush all: ended by signal " + std::to_string(WTERMSIG(status));
}

} // namespace bw::platform
