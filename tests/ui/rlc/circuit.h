#pragma once
// A circuit read and computed as the RLC window does, with a comma for the separator.

#include <stdexcept>

#include "calc/rlc_circuit.h"

inline calc::RlcResult circuit(calc::RlcConnection connection, const char* r, const char* l, const char* c,
                               const char* f, const char* u)
{
    const calc::RlcReading reading = calc::ReadRlcInputs(connection, {r, l, c, f, u}, ',');
    if (!reading.inputs)
        throw std::invalid_argument(reading.refusals.front().message);
    return calc::CalcRlc(*reading.inputs);
}

inline constexpr auto kSeries = calc::RlcConnection::Series;
inline constexpr auto kParallel = calc::RlcConnection::Parallel;
