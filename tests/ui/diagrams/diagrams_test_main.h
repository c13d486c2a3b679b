#pragma once
// Qt Test main for the diagrams: our application object and a comma as the decimal
// separator, as under Ukrainian regional settings.

#include <QTest>

#include "calc/number_text.h"
#include "ui/kit/application.h"

#define VELTRA_DIAGRAMS_TEST_MAIN(TestClass)                        \
    int main(int argc, char** argv)                                 \
    {                                                               \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {       \
            qputenv("QT_QPA_PLATFORM", "offscreen");                \
        }                                                           \
        TApplication app(argc, argv);                               \
        calc::NumberDecimalSeparator = ',';                         \
        TestClass test;                                             \
        return QTest::qExec(&test, argc, argv);                     \
    }
