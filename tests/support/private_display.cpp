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

// True when the X server of display ":N" takes a connection on its local socket.
bool displayAnswers(const std::string& display) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "/tmp/.X11-unix/X%s", display.c_str() + 1);
    int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (socket < 0) return false;
    bool answers = connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(socket);
    return answers;
}

}  // namespace

PrivateDisplay::PrivateDisplay() {
    if (std::system("command -v Xvfb > /dev/null 2>&1") != 0) return;
    launched = true;
    for (int attempt = 0; attempt < 3; ++attempt) {
        start();
        if (!display.empty() && displayAnswers(display)) break;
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
    // Xvfb writes the display's number once it takes connections.
    pollfd ready{numberPipe[0], POLLIN, 0};
    char number[16] = {};
    if (server > 0 && poll(&ready, 1, 10000) == 1 && read(numberPipe[0], number, sizeof number - 1) > 0) {
        display = ":" + std::string(number, std::strcspn(number, "\n"));
    }
    close(numberPipe[0]);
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
