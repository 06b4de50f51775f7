# Install rules for the CMake package (find_package(Vorn COMPONENTS Ondrel VornType Ravlin), giving
# Vorn::Ondrel, Vorn::VornType and Vorn::Ravlin) and the pkg-config files (ondrel, vorntype, ravlin).
include(CMakePackageConfigHelpers)

set(VORN_WITH_WIDGETS OFF)
if(VORN_COMPONENTS STREQUAL "all")
    set(VORN_WITH_WIDGETS ON)
endif()

set(VORN_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Vorn)
install(EXPORT VornTargets NAMESPACE Vorn:: DESTINATION ${VORN_CMAKE_DIR})
configure_package_config_file(cmake/package/VornConfig.cmake.in ${CMAKE_BINARY_DIR}/VornConfig.cmake
                              INSTALL_DESTINATION ${VORN_CMAKE_DIR})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/VornConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/VornConfig.cmake ${CMAKE_BINARY_DIR}/VornConfigVersion.cmake
        DESTINATION ${VORN_CMAKE_DIR})

# pkg-config: each library names the libraries it builds on, so --libs gives the whole link line. The
# prefix is found from the .pc file's own folder, so an installed tree still works after it is moved.
file(RELATIVE_PATH VORN_PC_TO_PREFIX /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
string(REGEX REPLACE "/$" "" VORN_PC_TO_PREFIX "${VORN_PC_TO_PREFIX}")
set(VORN_PC_RAVLIN_REQUIRES "ondrel")
if(VORN_COMPONENTS STREQUAL "all")
    set(VORN_PC_RAVLIN_REQUIRES "ondrel vorntype")
endif()
foreach(library ondrel vorntype ravlin)
    if(library STREQUAL "vorntype" AND NOT VORN_COMPONENTS STREQUAL "all")
        continue()
    endif()
    configure_file(cmake/package/${library}.pc.in ${CMAKE_BINARY_DIR}/pkgconfig/${library}.pc @ONLY)
    install(FILES ${CMAKE_BINARY_DIR}/pkgconfig/${library}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endforeach()
