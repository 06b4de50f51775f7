// A fuzz input as a file that exists only in memory, so the libraries' file readers take it by path.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

class t_MemoryFile {
public:
    t_MemoryFile(const std::uint8_t* data, std::size_t size) : fd(memfd_create("fuzz-input", MFD_CLOEXEC)) {
        if (fd < 0) std::abort();
        for (std::size_t done = 0; done < size;) {
            const ssize_t n = write(fd, data + done, size - done);
            if (n <= 0) std::abort();
            done += static_cast<std::size_t>(n);
        }
        path = "/proc/self/fd/" + std::to_string(fd);
    }
    ~t_MemoryFile() { close(fd); }
    t_MemoryFile(const t_MemoryFile&) = delete;
    t_MemoryFile& operator=(const t_MemoryFile&) = delete;

    const char* Path() const { return path.c_str(); }

private:
    int fd;
    std::string path;
};
