/*
 * Starts a private Xvfb server on the first display from 90 to 150 whose socket and lock file are
 * both absent, and stops it when the object is destroyed. The constructor tries the numbers in
 * order until Start records a display. Start spawns Xvfb with its error output sent to /dev/null,
 * then polls every 20 ms for up to 20 seconds until the socket appears or the child exits. m_pid
 * and m_display are set together and only on success, so the destructor signals and reaps only a
 * server that became ready.
 */
#include "xvfb_server.h"

#include <chrono>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Any stat failure counts as absent, not only a missing path.
bool Exists(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

// Socket Xvfb creates for a display, e.g. 93 gives "/tmp/.X11-unix/X93".
std::string SocketOf(int number) {
    return "/tmp/.X11-unix/X" + std::to_string(number);
}

} // namespace

// The loop ends as soon as m_display is set; if all 61 numbers are taken or fail, DisplayName
// stays empty.
t_XvfbServer::t_XvfbServer() {
    for (int number = 90; number <= 150 && m_display.empty(); ++number)
        if (!Exists(SocketOf(number)) && !Exists("/tmp/.X" + std::to_string(number) + "-lock"))
            Start(number);
}

// m_pid is still -1 unless Start succeeded; the guard also keeps kill from receiving -1, which
// signals every process the user may signal.
t_XvfbServer::~t_XvfbServer() {
    if (m_pid <= 0)
        return;
    ::kill(m_pid, SIGTERM);
    // Blocks until the server exits and reaps it, so no zombie remains.
    int status = 0;
    ::waitpid(m_pid, &status, 0);
}

// Waits until the server's socket appears (the server is ready) or the server exits (display taken).
bool t_XvfbServer::Start(int number) {
    // e.g. 93 gives ":93"; display must outlive the spawn call because argv points into it.
    const std::string display = ":" + std::to_string(number);
    char* const argv[] = {const_cast<char*>("Xvfb"), const_cast<char*>(display.c_str()),
                          const_cast<char*>("-screen"), const_cast<char*>("0"),
                          const_cast<char*>("640x480x24"), const_cast<char*>("-nolisten"),
                          const_cast<char*>("tcp"), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptor 2 of the child is reopened on /dev/null, so the server's messages stay out of the
    // test output.
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    // posix_spawnp searches PATH for Xvfb; a nonzero result is an error number and pid is then not
    // used.
    const int failed = posix_spawnp(&pid, "Xvfb", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed)
        return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        // WNOHANG returns the pid only if the child has already exited (for example the display
        // was taken), which also reaps it; the constructor then tries the next number.
        if (::waitpid(pid, &status, WNOHANG) == pid)
            return false;
        if (Exists(SocketOf(number))) {
            m_pid = pid;
            m_display = display;
            return true;
        }
        // At 20 ms a poll, the 20-second deadline allows roughly a thousand checks.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    // Timed out: the child has been killed and reaped, so no process is left behind.
    return false;
}
