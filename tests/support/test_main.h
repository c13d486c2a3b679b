#pragma once
// The one Qt Test entry point of the window tests: the program's own
// application object, on the offscreen platform unless another is asked for.
// A test class with a static prepareApplication(Application&) gets it called
// first.

#include <QTest>

#include "ui/app/application.h"

template <class Test> void prepareTestApplication(Application& app)
{
    if constexpr (requires { Test::prepareApplication(app); }) {
        Test::prepareApplication(app);
    }
}

#define VELTRA_TEST_MAIN(TestClass)                                                                                    \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {                                                          \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                                                   \
        }                                                                                                              \
        Application app(argc, argv);                                                                                   \
        prepareTestApplication<TestClass>(app);                                                                        \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }

// A window's control by its object name, as the tests know the controls; the
// windows keep their generated members to themselves. A missing one ends the run.
template <class T> T* named(const QObject& window, const char* name)
{
    auto* control = window.findChild<T*>(QLatin1String(name));
    if (!control) {
        qFatal("%s has no %s of that class", qPrintable(window.objectName()), name);
    }
    return control;
}
