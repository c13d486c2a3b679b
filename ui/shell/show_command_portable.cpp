#include "ui/shell/show_command.h"

// Nothing tells the program how to come up here.
StartupShow startupShowCommand()
{
    return StartupShow::Normal;
}
