#pragma once
// What screen readers get from a result field: its caption as the name, its
// text as the value and as readable, selectable text.

// Registers the interface with QAccessible; further calls do nothing.
void installResultFieldAccessible();
