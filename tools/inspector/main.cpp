// stream_inspect FILE: prints the structure of an object-stream file; on a malformed file prints
// what it could read, then the error code and offset, and exits with 1 (2 when the file cannot be read).
#include "t_inspector.h"

#include <fstream>
#include <iostream>
#include <iterator>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: stream_inspect FILE\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "stream_inspect: cannot open " << argv[1] << "\n";
        return 2;
    }
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    try {
        t_Inspector(bytes, std::cout).Run();
    } catch (const t_InspectError& error) {
        std::cout << "error " << error.code << " at offset " << error.offset << ": " << error.what() << "\n";
        return 1;
    }
    return 0;
}
