#pragma once
// Qt's Windows platform asks Direct3D 9 about the graphics adapter each time it makes an
// ordinary top-level window. Under Wine the first asking loads and starts its OpenGL
// stack (0.4-0.5 s on the build machine, 0.15 s for each later one), so the main window
// would come that much after the splash. Asking once beside the splash's wait takes the
// first cost there. Elsewhere it does nothing.

void warmUpGpuProbe();
