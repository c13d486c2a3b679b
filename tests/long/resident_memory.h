#pragma once
// The process's resident memory, where the system tells it.

#include <fstream>
#include <optional>
#include <string>

// VmRSS in kB from /proc/self/status (Linux); nothing elsewhere.
inline std::optional<long> residentMemoryKb()
{
#ifndef __linux__
    return std::nullopt; // Under Wine the path would reach the Linux side's own /proc
#endif
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmRSS:" && status >> value)
            return value;
        status.ignore(1 << 10, '\n');
    }
    return std::nullopt;
}
