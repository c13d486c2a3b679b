/*
 * Collects one time in nanoseconds per benchmark name as runs arrive, and after the library's own
 * table prints the quotient for each configured pair. ReportRuns must have seen both names of a
 * pair before Finalize, or that pair is left out.
 */
#include "bench/ratio_reporter.h"

#include <cstdio>

void RatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    // The median of repetitions when there are any, else the single run.
    for (const Run& run : runs) {
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        // Keeps only a median aggregate or an iteration run without repetitions, so the separate
        // runs of a repeated benchmark are ignored.
        if (!median && (run.run_type != Run::RT_Iteration || run.repetitions > 1))
            continue;
        // The adjusted real time is per iteration, in the run's time unit, and the multiplier
        // converts it: 2.5 in microseconds gives 2.5 * 1e9 / 1e6 = 2500 ns. A later run with the
        // same name overwrites the value.
        nanoseconds_[run.run_name.str()] =
            run.GetAdjustedRealTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
}

void RatioReporter::Finalize()
{
    ConsoleReporter::Finalize();
    std::printf("\nRatios (time of the first / time of the second; below 1 means faster):\n");
    for (const auto& [subject, reference] : pairs_) {
        const auto s = nanoseconds_.find(subject);
        const auto r = nanoseconds_.find(reference);
        if (s == nanoseconds_.end() || r == nanoseconds_.end())
            continue;
        std::printf("  %-28s / %-24s %.2f\n", subject.c_str(), reference.c_str(), s->second / r->second);
    }
}
