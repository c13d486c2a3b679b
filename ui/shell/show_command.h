#pragma once
// How the program was asked to bring up its first window (on Windows, the
// show command its starter put into the start-up information).

enum class StartupShow { Normal, Maximized, Minimized };

StartupShow startupShowCommand();
