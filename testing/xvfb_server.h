// A private X server for the conformance test and the drawing benchmark: Xvfb picks a free display
// itself (so parallel runs never share one), without TCP, and is stopped when the object goes.
#pragma once

#include <string>
#include <sys/types.h>

class t_XvfbServer {
public:
    t_XvfbServer();
    ~t_XvfbServer();
    t_XvfbServer(const t_XvfbServer&) = delete;
    t_XvfbServer& operator=(const t_XvfbServer&) = delete;

    /// ":n" once the server accepts connections; empty when none could be started.
    const std::string& DisplayName() const { return m_display; }

private:
    pid_t m_pid = -1;
    std::string m_display;
};
