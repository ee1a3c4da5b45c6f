# find_package(Tarvo 1.0) for an installed copy of the kit's simulator library.
# Gives the target Tarvo::tarvo (the library with its main(), the platform layer
# and Qt behind it), tarvo_add_device_program() and tarvo_add_script_test().
include(CMakeFindDependencyMacro)
find_dependency(Qt6 COMPONENTS Core Gui Widgets Multimedia)
find_dependency(Threads)

include("${CMAKE_CURRENT_LIST_DIR}/TarvoTargets.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/TarvoDevice.cmake")
