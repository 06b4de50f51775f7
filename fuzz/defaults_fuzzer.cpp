// The defaults loader and its lookups on any bytes.
#include "memory_file.h"
#include <Ravlin/defaults_db.h>

#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const t_MemoryFile file(data, size);
    ravlin::defaults_load_db(file.Path());

    // The first line of the input doubles as a name to look up.
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string name = input.substr(0, input.find('\n'));
    ravlin::defaults_get_string(name.c_str(), "Class", "default");
    ravlin::defaults_get_integer("a", name.c_str(), 0);
    ravlin::defaults_get_boolean(":", "", false);
    return 0;
}
