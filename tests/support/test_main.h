// The main() every test program shares: a quiet private platform set-up, the game's fonts and
// style, and no tolerance for warnings anywhere in the run.
#pragma once

#include "ui/application.h"

#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace orvanta_test {

inline void prepareEnvironment()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A private runtime folder of our own keeps the platform from warning about a missing or
    // shared one.
    char dir[] = "/tmp/orvanta-test-XXXXXX";
    if (mkdtemp(dir)) {
        chmod(dir, 0700);
        qputenv("XDG_RUNTIME_DIR", dir);
    }
}

// Outside the test functions, where the test library does not watch, a warning stops the run.
inline void abortOnWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::abort();
}

// Called from every test's init(): a warning the game prints fails the test.
inline void failOnAnyWarning()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

template <class TestClass>
int runTests(int argc, char **argv)
{
    prepareEnvironment();
    qInstallMessageHandler(abortOnWarning);
    QApplication app(argc, argv);
    ui::setUpApplication(app);
    TestClass test;
    const int failures = QTest::qExec(&test, argc, argv);
    qInstallMessageHandler(abortOnWarning);
    return failures;
}

} // namespace orvanta_test

#define ORVANTA_TEST_MAIN(TestClass)                                                               \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        return orvanta_test::runTests<TestClass>(argc, argv);                                      \
    }
