// The game's figures, each beside a yardstick. Start-up and peak memory run the real programs on
// a private X server and watch them from outside, so the game itself carries no measuring code;
// opening a window and one step of a drag run in this process on the off-screen platform.
// After the runs a summary gives the medians and the ratios the README quotes.
#include "game/dna_screen/dna_screen.h"
#include "game/main_screen/main_screen.h"
#include "game/membrane_window/membrane_window.h"
#include "game/mitosis_screen/mitosis_screen.h"
#include "ui/application.h"
#include "ui/control.h"
#include "ui/forms.h"

#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include <sys/prctl.h>
#include <sys/stat.h>

namespace {

constexpr int kDeadlineMs = 30000;

// A screen point that turns yellow with the first frame of either program: a bare point of the
// cell in the game, any point of the bare window. The server's root is white.
constexpr int kProbeX = 4 + 200;
constexpr int kProbeY = 30 + 320;
constexpr uint32_t kYellow = 0xFFFF00;

// Every sample by figure, for the summary after the runs.
std::map<std::string, std::vector<double>> samples;

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// A child dies with the benchmark, even when the benchmark is killed.
void tieToThisProcess(QProcess &process)
{
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

void stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

// Xvfb on a display number of its own choosing, and a connection that reads its pixels.
class XServer
{
public:
    ~XServer()
    {
        if (connection_)
            xcb_disconnect(connection_);
        stop(process_);
    }

    bool start()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return false;
        tieToThisProcess(process_);
        process_.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"),
                              QStringLiteral("-screen"), QStringLiteral("0"),
                              QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                              QStringLiteral("tcp"), QStringLiteral("-wr")});
        QElapsedTimer clock;
        clock.start();
        while (!process_.canReadLine() && clock.elapsed() < kDeadlineMs
               && process_.state() != QProcess::NotRunning)
            process_.waitForReadyRead(200);
        const QByteArray number = process_.readLine().trimmed();
        if (number.isEmpty())
            return false;
        display_ = ":" + number;
        connection_ = xcb_connect(display_.constData(), nullptr);
        if (xcb_connection_has_error(connection_))
            return false;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        return true;
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display_));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("XAUTHORITY"));
        return env;
    }

    // 0xRRGGBB of one screen pixel.
    uint32_t pixel(int x, int y)
    {
        const xcb_get_image_cookie_t cookie =
            xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, int16_t(x), int16_t(y), 1, 1, ~0u);
        xcb_get_image_reply_t *reply = xcb_get_image_reply(connection_, cookie, nullptr);
        if (!reply)
            return 0;
        uint32_t value = 0;
        std::memcpy(&value, xcb_get_image_data(reply),
                    std::min<size_t>(sizeof value, size_t(xcb_get_image_data_length(reply))));
        std::free(reply);
        return value & 0xFFFFFF;
    }

    bool probeIsYellow() { return pixel(kProbeX, kProbeY) == kYellow; }

private:
    QProcess process_;
    QByteArray display_;
    xcb_connection_t *connection_ = nullptr;
    xcb_window_t root_ = 0;
};

std::unique_ptr<XServer> runningServer;

// Started on first use, so the in-process figures alone need no X server.
XServer *xServer()
{
    static bool tried = false;
    if (!tried) {
        tried = true;
        runningServer = std::make_unique<XServer>();
        if (!runningServer->start()) {
            std::fprintf(stderr, "No X server: install xvfb to measure start-up and memory.\n");
            runningServer.reset();
        }
    }
    return runningServer.get();
}

// Starts the program on the server and returns the milliseconds until its first frame shows,
// or a negative number when it never does.
double launch(XServer &server, QProcess &process, const QString &program)
{
    process.setProcessEnvironment(server.environment());
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    tieToThisProcess(process);
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    if (!process.waitForStarted(kDeadlineMs))
        return -1;
    while (clock.elapsed() < kDeadlineMs && process.state() == QProcess::Running) {
        if (server.probeIsYellow())
            return double(clock.nsecsElapsed()) / 1e6;
        QThread::usleep(200);
    }
    return -1;
}

// Ends the program and waits until its window has left the screen, ready for the next launch.
void finish(XServer &server, QProcess &process)
{
    stop(process);
    QElapsedTimer clock;
    clock.start();
    while (server.probeIsYellow() && clock.elapsed() < kDeadlineMs)
        QThread::usleep(500);
}

double peakMemoryMiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpression peak(QStringLiteral("VmHWM:\\s+(\\d+) kB"));
    const QRegularExpressionMatch match = peak.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toDouble() / 1024 : -1;
}

// Milliseconds from process start to the first frame on screen, or a negative number.
double timeStartUp(XServer &server, const char *program)
{
    QProcess child;
    const double ms = launch(server, child, QString::fromLocal8Bit(program));
    finish(server, child);
    return ms;
}

// (a) Process start to the first frame on screen. The game and the bare program take turns, and
// each pair gives a ratio, so a change in the machine's load falls on both alike.
void StartUp(benchmark::State &state)
{
    XServer *server = xServer();
    if (!server) {
        state.SkipWithError("no X server");
        return;
    }
    // One untimed run each first, so every timed one finds the program and its libraries in the
    // page cache.
    timeStartUp(*server, ORVANTA_BARE_WINDOW_PATH);
    timeStartUp(*server, ORVANTA_GAME_PATH);
    bool gameFirst = false;
    for (auto _ : state) {
        double game = 0, bare = 0;
        gameFirst = !gameFirst;
        if (gameFirst) {
            game = timeStartUp(*server, ORVANTA_GAME_PATH);
            bare = timeStartUp(*server, ORVANTA_BARE_WINDOW_PATH);
        } else {
            bare = timeStartUp(*server, ORVANTA_BARE_WINDOW_PATH);
            game = timeStartUp(*server, ORVANTA_GAME_PATH);
        }
        if (game < 0 || bare < 0) {
            state.SkipWithError("a first frame never showed");
            return;
        }
        state.SetIterationTime(game / 1000);
        samples["start-up game"].push_back(game);
        samples["start-up bare"].push_back(bare);
        samples["start-up ratio"].push_back(game / bare);
    }
    state.counters["bare_ms"] = median(samples["start-up bare"]);
    state.counters["ratio"] = median(samples["start-up ratio"]);
}

// (d) The peak resident memory of the running program, once its windows have painted.
void PeakMemory(benchmark::State &state, const char *figure, const char *program)
{
    XServer *server = xServer();
    if (!server) {
        state.SkipWithError("no X server");
        return;
    }
    for (auto _ : state) {
        QProcess child;
        const double ms = launch(*server, child, QString::fromLocal8Bit(program));
        // Windows below the one the probe sees may still be painting.
        QThread::msleep(500);
        const double mib = peakMemoryMiB(child.processId());
        finish(*server, child);
        if (ms < 0 || mib < 0) {
            state.SkipWithError("the program did not come up");
            return;
        }
        state.SetIterationTime(ms / 1000);
        samples[figure].push_back(mib);
    }
    state.counters["peak_MiB"] = median(samples[figure]);
}

// (b) Creating a window in its design state and painting its first frame.
template <class W> void OpenWindow(benchmark::State &state)
{
    const std::string figure = std::string("open ") + W::kName;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        auto forms = std::make_unique<ui::Forms>();
        const QPixmap frame = forms->load<W>().grab();
        benchmark::DoNotOptimize(frame);
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        forms.reset();
        state.SetIterationTime(ms / 1000);
        samples[figure].push_back(ms);
    }
}

class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QObject *watched) { watched->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

// (c) One mouse move while dragging on the main window: the move and the repaint it causes.
void DragStep(benchmark::State &state)
{
    ui::Forms forms;
    game::MainScreen &window = forms.show<game::MainScreen>();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the main window was not exposed");
        return;
    }
    QWindow *handle = window.windowHandle();
    // The amino acid: the one molecule outside the cell that can be dragged before Play.
    ui::Control &amino = window.control(QStringLiteral("Picture20"));
    const QPoint from = amino.mapTo(&window, amino.rect().center());
    PaintCounter paints(window.dragOutline());
    QTest::mouseMove(handle, from);
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, from);
    if (!window.isDragging()) {
        state.SkipWithError("the press did not start a drag");
        return;
    }
    int moves = 0;
    for (auto _ : state) {
        // Down and right over the transport targets and back, a few pixels a step, as a hand moves.
        const int along = moves++ % 50;
        const QPoint to = from + QPoint(4 * along, 2 * along);
        QElapsedTimer clock;
        clock.start();
        QTest::mouseMove(handle, to);  // delivers the move, then runs the repaint it posted
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        state.SetIterationTime(ms / 1000);
        samples["drag step"].push_back(ms);
    }
    // Dropped on the bare background, where no handler runs.
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, QPoint(700, 300));
    state.counters["paints_per_move"] = moves ? double(paints.count) / moves : 0;
}

void ratio(const char *what, const char *game, const char *yardstick, const char *unit, const char *goal)
{
    if (samples[game].empty() || samples[yardstick].empty())
        return;
    const double a = median(samples[game]), b = median(samples[yardstick]);
    std::printf("%-34s %8.1f %s / %8.1f %s = %.2f%s\n", what, a, unit, b, unit, a / b, goal);
}

void printSummary()
{
    std::printf("\nMedians\n");
    ratio("start-up, game / bare window", "start-up game", "start-up bare", "ms", "");
    if (!samples["start-up ratio"].empty())
        std::printf("%-34s %8.2f  (goal: at most 1.25)\n", "start-up ratio, median of the pairs",
                    median(samples["start-up ratio"]));
    ratio("peak memory, game / bare window", "memory game", "memory bare", "MiB", "");
    ratio("peak memory, four windows / bare", "memory four windows", "memory bare", "MiB", "");
    for (const auto &[figure, values] : samples) {
        if (figure.rfind("open ", 0) == 0)
            std::printf("%-34s %8.2f ms\n", figure.c_str(), median(values));
    }
    if (!samples["drag step"].empty())
        std::printf("%-34s %8.3f ms  (goal: under 1 ms)\n", "drag step", median(samples["drag step"]));
}

} // namespace

// The game's time is the one reported; the bare program's and the ratio are counters.
BENCHMARK(StartUp)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// One line per window.
BENCHMARK_TEMPLATE(OpenWindow, game::MainScreen)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(OpenWindow, game::MembraneWindow)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(OpenWindow, game::DnaScreen)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(OpenWindow, game::MitosisScreen)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK(DragStep)->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(PeakMemory, bare_window, "memory bare", ORVANTA_BARE_WINDOW_PATH)
    ->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PeakMemory, Orvanta1, "memory game", ORVANTA_GAME_PATH)
    ->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PeakMemory, four_windows, "memory four windows", ORVANTA_ALL_WINDOWS_PATH)
    ->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    // This process draws off screen; only the programs it starts go to the X server. A private
    // runtime folder keeps the platform quiet in both.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    char runtime[] = "/tmp/orvanta-bench-XXXXXX";
    if (mkdtemp(runtime)) {
        chmod(runtime, 0700);
        qputenv("XDG_RUNTIME_DIR", runtime);
    }
    QApplication app(argc, argv);
    ui::setUpApplication(app);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    runningServer.reset();
    printSummary();
    QDir(QString::fromLocal8Bit(runtime)).removeRecursively();
    return 0;
}
