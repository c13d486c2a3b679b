#pragma once

// Registers the pictures and icons compiled into the veltra_resources library. Call it once
// before loading any ":/pictures/..." or ":/icons/..." path; without this call the linker
// drops the resource data from the static library.
void InitVeltraResources();
