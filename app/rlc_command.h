#pragma once
// veltra3 rlc series|parallel R=… L=… C=… f=… [U=…] [--solution | --tsv]: the RLC circuit's results
// without a display.

#include <cstdio>

// `args` are the arguments after "rlc". Returns the exit code: 0, or 2 for a refused argument
// (one line on `err`, nothing on `out`).
int runRlcCommand(int count, const char* const* args, char separator, std::FILE* out, std::FILE* err);
