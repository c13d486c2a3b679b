#pragma once

// Registers the pictures, icons and fonts compiled into the veltra_resources library. Call it
// once before loading any ":/pictures/...", ":/icons/..." or ":/fonts/..." path; without this call the linker
// drops the resource data from the static library.
void InitVeltraResources();
