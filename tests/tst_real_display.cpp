// The built program on a real X server of its own, seen from outside the way a player's screen
// shows it: where the main window lands, how large its client area is, and what it has drawn.
// The off-screen platform the other tests use cannot catch a window the X11 platform places,
// sizes or paints differently.
#include "support/player.h"
#include "support/test_main.h"
#include "support/x_server.h"

#include <QColor>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <sys/prctl.h>

namespace {

// A sanitizer build on a busy machine starts slowly; a wait that ends sooner costs nothing.
constexpr int kDeadlineMs = 60000;
const QSize kClientArea(725, 582);  // 10875 x 8730 twips
const QPoint kClientOrigin(4, 30);  // 60, 450 twips: no window manager moves it under bare Xvfb

// A point of the cell drawing that no organelle and no label covers, in client pixels.
const QPoint kCellPoint(200, 320);

// A process the test starts. It is stopped when the test ends however it ends, and the kernel
// kills it if the test program itself dies first.
class Child
{
public:
    Child()
    {
        process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    }
    ~Child() { stop(); }
    Child(const Child &) = delete;
    Child &operator=(const Child &) = delete;

    void stop()
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    QProcess process;
};

struct WindowGeometry {
    QPoint origin;
    QSize size;
    bool viewable = false;
};

QString tool(const char *name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

} // namespace

class TestRealDisplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { orvanta_test::failOnAnyWarning(); }
    void cleanupTestCase();

    void mainWindowClientArea();
    void mainWindowColours_data();
    void mainWindowColours();
    void gameReportsNothing();
    void menuIconIsTheProgramIcon();

private:
    WindowGeometry findMainWindow();
    bool captureScreen();

    QProcessEnvironment x11Environment() const;

    orvanta_test::XServer server_;
    Child game_;
    WindowGeometry window_;
    QImage screen_;
    QString screenshotPath_;
};

QProcessEnvironment TestRealDisplay::x11Environment() const
{
    // Only the children leave the off-screen platform the test program itself runs on.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(server_.display()));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("XAUTHORITY"));
    return env;
}

WindowGeometry TestRealDisplay::findMainWindow()
{
    Child info;
    info.process.setProcessEnvironment(x11Environment());
    info.process.start(tool("xwininfo"), {QStringLiteral("-name"), QStringLiteral("Orvanta")});
    WindowGeometry found;
    if (!info.process.waitForFinished(kDeadlineMs) || info.process.exitStatus() != QProcess::NormalExit
        || info.process.exitCode() != 0)
        return found;
    const QString text = QString::fromLocal8Bit(info.process.readAllStandardOutput());
    const auto number = [&](const char *label) {
        const QRegularExpression line(QString::fromLatin1(label) + QStringLiteral(":\\s+(-?\\d+)"));
        return line.match(text).captured(1).toInt();
    };
    found.origin = QPoint(number("Absolute upper-left X"), number("Absolute upper-left Y"));
    found.size = QSize(number("Width"), number("Height"));
    found.viewable = text.contains(QStringLiteral("Map State: IsViewable"));
    return found;
}

bool TestRealDisplay::captureScreen()
{
    Child import;
    import.process.setProcessEnvironment(x11Environment());
    import.process.start(tool("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                          QStringLiteral("png:") + screenshotPath_});
    if (!import.process.waitForFinished(kDeadlineMs) || import.process.exitCode() != 0)
        return false;
    return screen_.load(screenshotPath_, "PNG");
}

void TestRealDisplay::initTestCase()
{
    for (const char *name : {"Xvfb", "xwininfo", "import"}) {
        if (tool(name).isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1 is missing: ./scripts/test installs xvfb, x11-utils "
                                            "and imagemagick").arg(QLatin1String(name))));
    }
    QVERIFY2(QFileInfo(QStringLiteral(ORVANTA_GAME_PATH)).isExecutable(), ORVANTA_GAME_PATH);
    QVERIFY(QDir().mkpath(QStringLiteral(ORVANTA_ARTIFACTS_DIR)));
    screenshotPath_ = QStringLiteral(ORVANTA_ARTIFACTS_DIR "/main-window.png");
    QFile::remove(screenshotPath_);

    // A white root, so a black pixel inside the window is the window's own.
    QVERIFY2(server_.start("1280x1024x24", true), "Xvfb did not start");

    game_.process.setProcessEnvironment(x11Environment());
    game_.process.start(QStringLiteral(ORVANTA_GAME_PATH), {});
    QVERIFY2(game_.process.waitForStarted(kDeadlineMs), qPrintable(game_.process.errorString()));

    const QDeadlineTimer deadline(kDeadlineMs);
    while (!(window_ = findMainWindow()).viewable && !deadline.hasExpired()
           && game_.process.state() == QProcess::Running)
        QThread::msleep(100);
    QVERIFY2(window_.viewable, "the main window never appeared on the X server");

    // Mapped is not yet painted: the window's middle shows the root's white until the first
    // frame. Wait for the cell to show where the window says it is; a busy machine may take its
    // time over the frame, and past the deadline the test functions say what is wrong with the
    // picture.
    const QPoint middle = window_.origin + QPoint(window_.size.width() / 2, window_.size.height() / 2);
    const QPoint cell = window_.origin + kCellPoint;
    const auto shows = [this](const QPoint &point, const QColor &colour) {
        return screen_.rect().contains(point) && QColor(screen_.pixel(point)) == colour;
    };
    do {
        QVERIFY2(captureScreen(), "import could not take a screenshot");
        if (shows(cell, Qt::yellow))
            break;
        QThread::msleep(100);
    } while (!deadline.hasExpired());
    std::printf("Screenshot of the real display: %s\n", qPrintable(screenshotPath_));
    QVERIFY2(!shows(middle, Qt::white), "the main window was never painted: see the screenshot");
}

void TestRealDisplay::cleanupTestCase()
{
    game_.stop();
}

void TestRealDisplay::mainWindowClientArea()
{
    QCOMPARE(window_.size, kClientArea);
    QCOMPARE(window_.origin, kClientOrigin);
}

void TestRealDisplay::mainWindowColours_data()
{
    QTest::addColumn<QPoint>("clientPoint");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("window background") << QPoint(700, 300) << QColor(Qt::black);
    QTest::newRow("cell, left of the ribosome") << QPoint(100, 360) << QColor(Qt::yellow);
    QTest::newRow("cell, below the message") << kCellPoint << QColor(Qt::yellow);
    QTest::newRow("cell, left of Play") << QPoint(380, 310) << QColor(Qt::yellow);
    QTest::newRow("Diffusion target") << QPoint(420, 36) << QColor(Qt::cyan);
    QTest::newRow("Exocytosis target") << QPoint(420, 236) << QColor(255, 40, 40);
    // Past the right edge of the client area the server's own root shows.
    QTest::newRow("right of the window") << QPoint(kClientArea.width() + 2, 300) << QColor(Qt::white);
}

void TestRealDisplay::mainWindowColours()
{
    QFETCH(QPoint, clientPoint);
    QFETCH(QColor, colour);

    const QPoint onScreen = window_.origin + clientPoint;
    QVERIFY(screen_.rect().contains(onScreen));
    QCOMPARE(QColor(screen_.pixel(onScreen)), colour);
}

void TestRealDisplay::gameReportsNothing()
{
    // A warning from the platform, a missing picture or a failed font load shows up here first.
    QCOMPARE(game_.process.state(), QProcess::Running);
    QCOMPARE(QString::fromLocal8Bit(game_.process.readAllStandardError()), QString());
}

void TestRealDisplay::menuIconIsTheProgramIcon()
{
    // The desktop's menu shows a copy of the program's own 32 x 32 picture with its black ground
    // cleared; a redrawn program icon must be copied again.
    const QImage program(QStringLiteral(":/assets/icon/Orvanta1-32.bmp"));
    const QImage menu(QStringLiteral(ORVANTA_MENU_ICON));
    QCOMPARE(menu.size(), QSize(32, 32));
    QCOMPARE(program.size(), menu.size());
    QCOMPARE(menu.pixelColor(0, 0).alpha(), 0);
    for (int y = 0; y < menu.height(); ++y) {
        for (int x = 0; x < menu.width(); ++x) {
            const QColor shown = menu.pixelColor(x, y);
            const QColor drawn = program.pixelColor(x, y);
            if (shown.alpha() == 0)
                QCOMPARE(drawn, QColor(Qt::black));
            else
                QCOMPARE(shown, drawn);
        }
    }
}

ORVANTA_TEST_MAIN(TestRealDisplay)
#include "tst_real_display.moc"
