/*
 * Reads the show command from the process's start-up information and maps it to one of the three
 * start-up modes. Every unlisted command gives Normal.
 */
#include "ui/shell/show_command.h"

#include <windows.h>

StartupShow startupShowCommand()
{
    STARTUPINFOW info{};
    // cb must hold the structure's size before the call.
    info.cb = sizeof(info);
    GetStartupInfoW(&info);
    // wShowWindow means something only when the starter set this flag.
    if ((info.dwFlags & STARTF_USESHOWWINDOW) == 0) {
        return StartupShow::Normal;
    }
    switch (info.wShowWindow) {
    case SW_SHOWMAXIMIZED: // 3
        return StartupShow::Maximized;
    case SW_SHOWMINNOACTIVE: // 7
        return StartupShow::Minimized;
    default:
        return StartupShow::Normal;
    }
}
