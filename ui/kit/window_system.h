#pragma once
// Choices about the window system that Qt reads once, when the application
// object connects to it, so they must be made before that.

// Makes the choices unless the user's environment already does; returns argc
// so it can run in the application object's initialiser list.
int& PrepareWindowSystem(int& argc);
