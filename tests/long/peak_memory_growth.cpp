// Runs a test twice, a short and a long way, and fails when the long run's peak resident
// memory exceeds the short run's by more than a fixed bound: memory that grows with use.
//
// peak_memory_growth LIMIT_KB VARIABLE SHORT LONG -- COMMAND [ARGS...]
// sets VARIABLE to SHORT, then to LONG, for the command's environment.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The command's exit status and peak resident memory in kB.
bool run(char** command, const char* variable, const char* count, long& peakKb)
{
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        setenv(variable, count, 1);
        execvp(command[0], command);
        std::perror(command[0]);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child)
        return false;
    peakKb = usage.ru_maxrss;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s=%s: the test failed (status %d)\n", variable, count, status);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 7 || std::string(argv[5]) != "--") {
        std::fprintf(stderr, "usage: %s LIMIT_KB VARIABLE SHORT LONG -- COMMAND [ARGS...]\n", argv[0]);
        return 2;
    }
    const long limitKb = std::atol(argv[1]);
    long shortPeak = 0, longPeak = 0;
    if (!run(argv + 6, argv[2], argv[3], shortPeak) || !run(argv + 6, argv[2], argv[4], longPeak))
        return 1;
    std::printf("peak resident memory: %ld kB after %s, %ld kB after %s (growth allowed: %ld kB)\n", shortPeak, argv[3],
                longPeak, argv[4], limitKb);
    if (longPeak - shortPeak > limitKb) {
        std::printf("FAIL: memory grew by %ld kB with use\n", longPeak - shortPeak);
        return 1;
    }
    return 0;
}
