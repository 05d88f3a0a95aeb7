// A private X server for the tests that need what only a real display does: windows stacked over
// one another, and the keyboard focus of the active window. It is started before the test's
// QApplication, which then runs on it with the X11 platform.
#pragma once

#include <QByteArray>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orvanta_test {

class XServer
{
public:
    XServer() = default;
    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;
    ~XServer()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }

    // Starts Xvfb with one screen of the given size, and a white root window where asked (so a
    // white pixel there is no window's). The server chooses a free display number itself, so
    // tests running side by side never collide.
    bool start(const char *screenSize, bool whiteRoot = false)
    {
        int fds[2];
        if (pipe(fds) != 0)
            return false;
        // Everything the child needs is made before the fork: after it, only exec.
        char fd[16];
        std::snprintf(fd, sizeof fd, "%d", fds[1]);
        const char *args[] = {"Xvfb", "-displayfd", fd, "-screen", "0", screenSize, "-nolisten", "tcp",
                              whiteRoot ? "-wr" : nullptr, nullptr};
        const int quiet = open("/dev/null", O_WRONLY);
        pid_ = fork();
        if (pid_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);  // gone with the test, however it ends
            close(fds[0]);
            dup2(quiet, STDERR_FILENO);
            execvp(args[0], const_cast<char *const *>(args));
            _exit(127);
        }
        close(quiet);
        close(fds[1]);
        if (pid_ < 0) {
            close(fds[0]);
            return false;
        }
        QByteArray number;
        pollfd reader{fds[0], POLLIN, 0};
        while (!number.endsWith('\n') && poll(&reader, 1, kStartPatienceMs) > 0) {
            char c;
            if (read(fds[0], &c, 1) != 1)
                break;
            number.append(c);
        }
        close(fds[0]);
        number = number.trimmed();
        if (number.isEmpty()) {
            std::fprintf(stderr, "Xvfb did not start: ./scripts/test installs the xvfb package\n");
            return false;
        }
        display_ = ":" + number;
        return true;
    }

    // ":N", once started.
    QByteArray display() const { return display_; }

    // Points this process at the server, before its QApplication is made.
    void useForThisProcess() const
    {
        setenv("DISPLAY", display_.constData(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        unsetenv("XAUTHORITY");
        unsetenv("WAYLAND_DISPLAY");
    }

private:
    // Xvfb compiles its keyboard map as it starts, which a busy machine can make slow.
    static constexpr int kStartPatienceMs = 60000;

    pid_t pid_ = -1;
    QByteArray display_;
};

} // namespace orvanta_test
