#pragma once
// Console output plus, at the end, the time of each benchmark relative to its reference.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Each pair: (benchmark, reference it is compared with).
    RatioReporter(std::vector<std::pair<std::string, std::string>> pairs, bool colour)
        : ConsoleReporter(colour ? OO_ColorTabular : OO_Tabular), pairs_(std::move(pairs))
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    std::vector<std::pair<std::string, std::string>> pairs_;
    std::map<std::string, double> nanoseconds_;
};
