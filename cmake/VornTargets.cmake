# Helpers shared by the project's targets.
include(GenerateExportHeader)

# Warnings for the project's own code; third-party headers come in as system headers.
function(vorn_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# A shared library with its generated export header <name_lower>_export.h.
function(vorn_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES" ${ARGN})
    add_library(${name} SHARED ${ARG_SOURCES})
    string(TOLOWER ${name} lower)
    generate_export_header(${name} BASE_NAME ${name} EXPORT_FILE_NAME ${CMAKE_BINARY_DIR}/include/${lower}_export.h)
    target_include_directories(${name} PUBLIC ${CMAKE_BINARY_DIR}/include)
    vorn_warnings(${name})
endfunction()

# A GoogleTest executable registered with CTest case by case.
function(vorn_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ENV" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest)
    vorn_warnings(${name})
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "${ARG_ENV}")
endfunction()
