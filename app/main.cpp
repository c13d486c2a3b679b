#include "ui/kit/application.h"
#include "ui/shell/startup.h"

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    return RunStartup(app);
}
