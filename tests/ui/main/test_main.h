#pragma once
// A Qt Test main for the main window's tests: the program's own application
// object (guarded dispatch, pictures, font mapping) with the failure box
// installed, and a comma as the decimal separator.

#include <QTest>

#include "calc/number_text.h"
#include "ui/kit/application.h"
#include "ui/main/report_failure.h"

#define VELTRA_MAIN_WINDOW_TEST_MAIN(TestObject)                      \
    int main(int argc, char** argv)                                   \
    {                                                                 \
        TApplication app(argc, argv);                                 \
        app.SetFailureReport(ReportFailure);                          \
        calc::NumberDecimalSeparator = ',';                           \
        TestObject test;                                              \
        return QTest::qExec(&test, argc, argv);                       \
    }
