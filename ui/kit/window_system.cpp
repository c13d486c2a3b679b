#include "ui/kit/window_system.h"

#include <QByteArray>
#include <QtGlobal>

int& PrepareWindowSystem(int& argc)
{
    // On X11 the only steady work is the clock's small repaint once a second.
    // Sent through shared memory, each one first waits on a round trip to the
    // server (and wakes a second thread) before the segment may be redrawn;
    // sent on the socket it costs neither. Whole-window repaints stay a few
    // megabytes at most, which a local socket carries in a millisecond or two.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) {
        qputenv("QT_XCB_NO_MITSHM", QByteArrayLiteral("1"));
    }
    return argc;
}
