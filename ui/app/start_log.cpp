/*
 * Opens the start log once, on first use, and appends timestamped step lines to it.
 */
#include "ui/app/start_log.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

std::FILE* startLog()
{
    // The static is set only once; an unset or empty variable, or a failed fopen, leaves it null,
    // and every later step then returns at once.
    static std::FILE* const file = [] {
        const char* path = std::getenv("VELTRA_START_LOG");
        return path && *path ? std::fopen(path, "a") : nullptr;
    }();
    return file;
}

} // namespace

void logStartStep(const char* step)
{
    std::FILE* file = startLog();
    if (!file)
        return;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::fprintf(file, "%lld %s\n",
                 static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()), step);
    // Flushing each line keeps the file readable while the program is still running.
    std::fflush(file);
}
