# Installation and the Debian package (cpack -G DEB, or scripts/package.sh).
#
# The programs keep the layout of the build folder, where they find what they
# load beside themselves: the device programs their ROM file "Rom" (the
# simulator looks in the current folder, its parent, then the program's own
# folder, through /proc/self/exe) and the window and the tile game the help
# page DRAVIK.html. So they live together in lib/dravik-kit, and bin holds
# relative links to them; a link resolves to the real folder, so "Rom" and
# the help page are found from anywhere.
#
#   bin/dravik, bin/Dravik-Pixmolt, bin/Tarvo_*   -> ../lib/dravik-kit/...
#   lib/dravik-kit/                              the programs, Rom, DRAVIK.html
#   include/tarvo-kit, lib/tarvo, lib/cmake/Tarvo the Tarvo library (tarvo/CMakeLists.txt)
#   share/man/man1/dravik.1.gz                   made from dravik's own help text
#   share/applications, share/icons/hicolor      the window's desktop entry and icon
#   share/doc/dravik-kit                         README, guides, help page, copyright
set(KIT_PACKAGE_NAME dravik-kit)
set(KIT_PACKAGE_MAINTAINER "Dravik kit developers <kit@dravik.example>" CACHE STRING
    "Maintainer named in the Debian package")
set(kit_program_dir lib/${KIT_PACKAGE_NAME})
set(kit_doc_dir share/doc/${KIT_PACKAGE_NAME})
set(kit_programs dravik Dravik-Pixmolt Tarvo_DEMP_PDA Tarvo_DUAL Tarvo_MJ Tarvo_DEMO_PC)

install(TARGETS ${kit_programs} RUNTIME DESTINATION ${kit_program_dir})
install(FILES ${PROJECT_BINARY_DIR}/Rom ${PROJECT_SOURCE_DIR}/docs/help/DRAVIK.html
        DESTINATION ${kit_program_dir})

set(kit_links ${PROJECT_BINARY_DIR}/package/bin)
file(MAKE_DIRECTORY ${kit_links})
foreach(program IN LISTS kit_programs)
  file(CREATE_LINK ../${kit_program_dir}/${program} ${kit_links}/${program} SYMBOLIC)
  install(FILES ${kit_links}/${program} DESTINATION bin)
endforeach()

# The man page: dravik's --help and each command's --help as roff, compressed
# as Debian wants it (gzip -9n: no name, no time stamp).
set(kit_man ${PROJECT_BINARY_DIR}/package/dravik.1)
add_custom_command(
  OUTPUT ${kit_man}.gz
  COMMAND ${CMAKE_COMMAND} -DDRAVIK=$<TARGET_FILE:dravik> -DVERSION=${PROJECT_VERSION}
          -DOUT=${kit_man} -P ${PROJECT_SOURCE_DIR}/cmake/DravikManPage.cmake
  COMMAND gzip -9nf ${kit_man}
  DEPENDS dravik ${PROJECT_SOURCE_DIR}/cmake/DravikManPage.cmake
  COMMENT "Writing the man page of dravik from its help text"
  VERBATIM)
add_custom_target(dravik_man_page ALL DEPENDS ${kit_man}.gz)
install(FILES ${kit_man}.gz DESTINATION share/man/man1)

# The window's icon (the tool's own 32 x 32 icon) as PNG for the desktop entry.
find_package(Qt6 REQUIRED COMPONENTS Gui)
add_executable(kit_png_icon ${PROJECT_SOURCE_DIR}/packaging/png_icon.cpp)
target_link_libraries(kit_png_icon PRIVATE Qt6::Gui)
set_target_properties(kit_png_icon PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/package)
set(kit_icon ${PROJECT_BINARY_DIR}/package/dravik-pixmolt.png)
add_custom_command(
  OUTPUT ${kit_icon}
  COMMAND kit_png_icon ${PROJECT_SOURCE_DIR}/tool/resources/icons/104.bmp ${kit_icon}
  DEPENDS kit_png_icon ${PROJECT_SOURCE_DIR}/tool/resources/icons/104.bmp
  VERBATIM)
add_custom_target(dravik_icon ALL DEPENDS ${kit_icon})
install(FILES ${kit_icon} DESTINATION share/icons/hicolor/32x32/apps)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/dravik-pixmolt.desktop DESTINATION share/applications)

# Documentation; the changelog as Debian wants it for a package of its own making.
set(kit_changelog ${PROJECT_BINARY_DIR}/package/changelog)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${kit_changelog} @ONLY)
add_custom_command(
  OUTPUT ${kit_changelog}.gz
  COMMAND gzip -9nkf ${kit_changelog}
  DEPENDS ${kit_changelog}
  VERBATIM)
add_custom_target(kit_changelog ALL DEPENDS ${kit_changelog}.gz)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/docs/architecture.md
              ${PROJECT_SOURCE_DIR}/docs/device-programs.md ${PROJECT_SOURCE_DIR}/docs/help/DRAVIK.html
              ${PROJECT_SOURCE_DIR}/packaging/copyright ${kit_changelog}.gz
        DESTINATION ${kit_doc_dir})

# The Debian package.
set(CPACK_PACKAGE_NAME ${KIT_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Dravik kit developers")
set(CPACK_PACKAGE_CONTACT "${KIT_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "development kit for a small handheld organizer")
set(CPACK_PACKAGE_DESCRIPTION
"Pictures into device image data, C arrays and ROM images: the window
Dravik-Pixmolt and its command line dravik. The Tarvo simulator library with
its headers and CMake package (find_package(Tarvo)) for building device
programs, and four device programs with their ROM file: an organizer, a
clamshell with two screens, a tile game and a keyboard handheld.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KIT_PACKAGE_MAINTAINER}")
# The runtime dependencies come from the shared libraries the programs link
# (dpkg-shlibdeps); building device programs against the kit needs a compiler,
# CMake and Qt's development files, opening the help page xdg-open. FreeType and
# libpng are named by hand: the tool loads them only when it reads a font or meets
# a PNG, so no binary of ours need record them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libfreetype6, libpng16-16")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "cmake, g++, qt6-base-dev, qt6-multimedia-dev, xdg-utils")
set(CPACK_GENERATOR DEB)
include(CPack)
