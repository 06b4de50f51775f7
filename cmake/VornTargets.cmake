# Helpers shared by the project's targets.
include(GenerateExportHeader)
include(GNUInstallDirs)

# Public headers are reached as <Library/header.h>: each library's public headers are linked into this
# folder of the build tree under the library's name, and installed the same way.
set(VORN_INCLUDE_DIR ${CMAKE_BINARY_DIR}/include)

# Warnings for the project's own code; third-party headers come in as system headers.
function(vorn_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# A shared library with its generated export header <name>/<name_lower>_export.h, a versioned soname,
# an alias Vorn::<name>, and its install rules. Source folders add their files with target_sources and
# publish their headers with vorn_public_headers.
function(vorn_library name)
    add_library(${name} SHARED)
    add_library(Vorn::${name} ALIAS ${name})
    # Installed libraries find each other beside themselves.
    set_target_properties(${name} PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR}
                                             INSTALL_RPATH "$ORIGIN")
    # Links of headers that were removed or made private must not linger on the public path.
    file(REMOVE_RECURSE ${VORN_INCLUDE_DIR}/${name})
    file(MAKE_DIRECTORY ${VORN_INCLUDE_DIR}/${name})
    string(TOLOWER ${name} lower)
    generate_export_header(${name} BASE_NAME ${name}
                           EXPORT_FILE_NAME ${VORN_INCLUDE_DIR}/${name}/${lower}_export.h)
    target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${VORN_INCLUDE_DIR}>
                                              $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
    vorn_warnings(${name})
    install(TARGETS ${name} EXPORT VornTargets
            LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
            INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
    install(FILES ${VORN_INCLUDE_DIR}/${name}/${lower}_export.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${name})
endfunction()

# Publishes the headers of the calling folder that are not private (*_p.h) as <library/header.h>.
function(vorn_public_headers library)
    file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    list(FILTER headers EXCLUDE REGEX "_p\\.h$")
    foreach(header IN LISTS headers)
        get_filename_component(file_name ${header} NAME)
        file(CREATE_LINK ${header} ${VORN_INCLUDE_DIR}/${library}/${file_name} SYMBOLIC)
    endforeach()
    install(FILES ${headers} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${library})
endfunction()

# A GoogleTest executable registered with CTest case by case.
function(vorn_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ENV" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest)
    vorn_warnings(${name})
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "${ARG_ENV}")
endfunction()
