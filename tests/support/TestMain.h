#pragma once

#include "support/TestSandbox.h"

#include "app/Startup.h"
#include "storage/CoreStartup.h"

#include <QApplication>
#include <QTest>

// Like QTEST_MAIN, but inside a fresh sandbox home and with the program's resources and
// meta-types registered, as the real entry does.
#define LUMENCACHE_TEST_MAIN(TestClass)                                                            \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        TestSandbox sandbox;                                                                       \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        registerResources();                                                                       \
        registerMetaTypes();                                                                       \
        TestClass test;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
