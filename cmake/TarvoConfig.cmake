# find_package(Tarvo) for an installed copy of the kit's simulator library.
# Gives the target Tarvo::tarvo and the function tarvo_add_device_program().
include(CMakeFindDependencyMacro)
find_dependency(Qt6 COMPONENTS Core Gui Widgets Multimedia)
find_dependency(Threads)

get_filename_component(_tarvo_prefix "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)

if(NOT TARGET Tarvo::tarvo)
  add_library(Tarvo::tarvo INTERFACE IMPORTED)
  set(_tarvo_archives "")
  foreach(_lib tarvo tarvo_core kit_platform_gui kit_platform_thread kit_platform_base)
    list(APPEND _tarvo_archives "${_tarvo_prefix}/lib/tarvo/lib${_lib}.a")
  endforeach()
  set_target_properties(Tarvo::tarvo PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${_tarvo_prefix}/include/tarvo-kit;${_tarvo_prefix}/include/tarvo-kit/tarvo/include"
    INTERFACE_COMPILE_FEATURES cxx_std_20
    INTERFACE_LINK_LIBRARIES "${_tarvo_archives};Qt6::Widgets;Qt6::Multimedia;Threads::Threads")
  unset(_tarvo_archives)
endif()

include("${CMAKE_CURRENT_LIST_DIR}/TarvoDevice.cmake")
