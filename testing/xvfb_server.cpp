#include "xvfb_server.h"

#include <csignal>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Reads the display number Xvfb writes once it accepts connections; empty on exit or after 20 s.
std::string ReadDisplayNumber(int fd) {
    std::string number;
    pollfd ready{fd, POLLIN, 0};
    while (::poll(&ready, 1, 20000) == 1) {
        char c;
        if (::read(fd, &c, 1) != 1)
            return {};
        if (c == '\n')
            return number;
        number += c;
    }
    return {};
}

} // namespace

t_XvfbServer::t_XvfbServer() {
    int pipe[2];
    if (::pipe(pipe) != 0)
        return;
    const std::string fd = std::to_string(pipe[1]);
    char* const argv[] = {const_cast<char*>("Xvfb"), const_cast<char*>("-displayfd"), const_cast<char*>(fd.c_str()),
                          const_cast<char*>("-screen"), const_cast<char*>("0"), const_cast<char*>("1280x1024x24"),
                          const_cast<char*>("-nolisten"), const_cast<char*>("tcp"),
                          // Without it the server resets when its last client leaves, and a client that
                          // connects during the reset is refused.
                          const_cast<char*>("-noreset"), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    const int failed = posix_spawnp(&m_pid, "Xvfb", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    if (failed)
        m_pid = -1;
    const std::string number = failed ? std::string() : ReadDisplayNumber(pipe[0]);
    ::close(pipe[0]);
    if (!number.empty())
        m_display = ":" + number;
}

t_XvfbServer::~t_XvfbServer() {
    if (m_pid <= 0)
        return;
    ::kill(m_pid, SIGTERM);
    ::waitpid(m_pid, nullptr, 0);
}
