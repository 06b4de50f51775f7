// A private X server for the conformance test: started on the first free display from :90 on, without
// TCP, and stopped when the object goes.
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
    bool Start(int number);

    pid_t m_pid = -1;
    std::string m_display;
};
