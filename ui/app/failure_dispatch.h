#pragma once
// Where a failure that escaped a handler goes: to the installed report (the main
// window layer installs its box), or to stderr when there is none. Never throws,
// and works while an earlier report is still open.

#include <exception>
#include <functional>

class FailureDispatch {
public:
    using Report = std::function<void(const std::exception&)>;

    void setReport(Report report);
    void dispatch(const std::exception& failure) noexcept;
    // Something not derived from std::exception reads "Exception of unknown kind".
    void dispatch(std::exception_ptr failure) noexcept;

private:
    Report report_;
};
