// The INI line parser (xv_ini_put) and both file readers (xv_ini_load, xv_ini_loadgroups) on any bytes.
#include "memory_file.h"
#include <Ravlin/ini_file.h>
#include <Ravlin/ini_store.h>

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string line(reinterpret_cast<const char*>(data), size);
    xv_ini_put("line", line.c_str());

    const t_MemoryFile file(data, size);
    xv_ini_load(file.Path(), "whole");
    xv_ini_loadgroups(file.Path());

    // Hand the store's own strings back to it, as applications may.
    if (const char* value = xv_ini_get("line", "")) xv_ini_put("line", value);
    xv_ini_freeall();
    return 0;
}
