#include "ui/app/failure_dispatch.h"

#include <cstdio>
#include <stdexcept>
#include <utility>

void FailureDispatch::setReport(Report report)
{
    report_ = std::move(report);
}

void FailureDispatch::dispatch(const std::exception& failure) noexcept
{
    try {
        // A copy, so that replacing the report while a box is open is harmless.
        const Report report = report_;
        if (report) {
            report(failure);
            return;
        }
    } catch (...) {
        // The report itself failed; the message still goes somewhere.
    }
    std::fprintf(stderr, "%s\n", failure.what());
    std::fflush(stderr);
}

void FailureDispatch::dispatch(std::exception_ptr failure) noexcept
{
    if (!failure) {
        return;
    }
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        dispatch(e);
    } catch (...) {
        dispatch(std::runtime_error("Exception of unknown kind"));
    }
}
