#include "private_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "demo_process.h"

namespace {

// How long a server may take to come up on a busy machine.
constexpr int startupLimitMs = 30000;

// True when the X server of display ":N" completes a client's connection set-up on its local
// socket, as every client's first request: a socket that takes the connection is not yet a
// server that answers it.
bool displayAnswers(const std::string& display) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "/tmp/.X11-unix/X%s", display.c_str() + 1);
    int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) return false;
    // Little-endian byte order, protocol 11.0, no authorisation.
    const unsigned char setup[12] = {'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    unsigned char reply = 0;
    pollfd answer{socket, POLLIN, 0};
    bool answers = connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                   write(socket, setup, sizeof setup) == static_cast<ssize_t>(sizeof setup) &&
                   poll(&answer, 1, startupLimitMs) == 1 && read(socket, &reply, 1) == 1 && reply == 1;
    close(socket);
    return answers;
}

// The display number Xvfb writes on fd, read to the end: it writes the number and its newline
// apart, and a reader that closed its end between the two would make the server quit ("Cannot
// write display number"). Xvfb closes its end after the newline, once it takes clients.
std::string displayNumberFrom(int fd) {
    std::string said;
    char chunk[16];
    pollfd ready{fd, POLLIN, 0};
    while (poll(&ready, 1, startupLimitMs) == 1) {
        ssize_t got = read(fd, chunk, sizeof chunk);
        if (got <= 0) break;
        said.append(chunk, static_cast<size_t>(got));
    }
    size_t end = said.find('\n');
    if (end == std::string::npos || end == 0) return "";
    return ":" + said.substr(0, end);
}

}  // namespace

PrivateDisplay::PrivateDisplay() {
    if (std::system("command -v Xvfb > /dev/null 2>&1") != 0) return;
    launched = true;
    for (int attempt = 0; attempt < 3; ++attempt) {
        start();
        if (!display.empty() && serverRunning() && displayAnswers(display)) break;
        stop();
        display.clear();
    }
}

void PrivateDisplay::start() {
    int numberPipe[2];
    if (pipe(numberPipe) != 0) return;
    server = fork();
    if (server == 0) {
        close(numberPipe[0]);
        int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, 1);
        dup2(quiet, 2);
        const std::string fd = std::to_string(numberPipe[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    close(numberPipe[1]);
    if (server > 0) display = displayNumberFrom(numberPipe[0]);
    close(numberPipe[0]);
}

bool PrivateDisplay::serverRunning() {
    if (server <= 0) return false;
    if (waitpid(server, nullptr, WNOHANG) == 0) return true;
    server = -1;  // reaped: its pid is no longer ours to signal
    return false;
}

void PrivateDisplay::stop() {
    if (server <= 0) return;
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    server = -1;
}

pid_t startDemoOnDisplay(const std::string& display, const std::string& tempDir,
                         const std::vector<std::string>& args, const std::string& errorsPath,
                         const char* audioDriver) {
    pid_t child = fork();
    if (child != 0) return child;
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", audioDriver, 1);
    execDemo(args, tempDir, errorsPath);
}
