#include <cstdio>

#include "app/command_line.h"
#include "ui/app/application.h"
#include "ui/app/start_log.h"
#include "ui/shell/startup.h"

int main(int argc, char** argv)
{
    // Before the application object: --version and --help need no display.
    if (const std::optional<int> exitCode = handleCommandLine(argc, argv, stdout, stderr)) {
        return *exitCode;
    }
    logStartStep("main");
    Application app(argc, argv);
    return runStartup(app);
}
