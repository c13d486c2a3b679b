#pragma once
// Test entry point with our application object, on the offscreen platform
// unless another is asked for.

#include <QTest>

#include "ui/kit/application.h"

#define VELTRA_KIT_TEST_MAIN(TestClass)                             \
    int main(int argc, char** argv)                                 \
    {                                                               \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {       \
            qputenv("QT_QPA_PLATFORM", "offscreen");                \
        }                                                           \
        TApplication app(argc, argv);                               \
        TestClass test;                                             \
        return QTest::qExec(&test, argc, argv);                     \
    }
