#pragma once
// With VELTRA_START_LOG=PATH in the environment, each step of the start appends a line
// "<microseconds since the epoch> <step>" to PATH, so that a script can set the steps
// beside the moments it sees the windows appear. Without it a step costs one test.

void logStartStep(const char* step);
