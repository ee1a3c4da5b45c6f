# tarvo_add_device_program(NAME
#     SOURCES   main.cpp screens.cpp menus.cpp ...
#     RESOURCES faces/IDB_FACE.bmp IDB_BUTTON=art/keys.bmp 105.wav icons/107.png ...
#     LIBS      more libraries)
#
# Builds a simulator program: the sources linked with the Tarvo library (which
# supplies main()), and the resource files embedded by name with Qt's resource
# system, where the library and the platform layer look them up:
#
#   NAME.bmp          a bitmap named NAME   (Tarvo_SetFaceBitmap("NAME"), Tarvo_LoadSprite)
#   NUMBER.wav        WAVE sound NUMBER     (Tarvo_SetClickSound(NUMBER))
#   NUMBER.png/.ico   icon NUMBER           (Tarvo_SetIcon(NUMBER))
#
# A file is named by its base name; "NAME=path" gives it another. Menus,
# dialogs and accelerator tables are C++ tables registered by number
# (platform/gui/resources.h); list their .cpp files in SOURCES or RESOURCES.
# tarvo_embed_resources(OUT_VAR NAME RESOURCES...)
# The embedding of tarvo_add_device_program on its own, for tests and benchmarks
# that link a program's code with its resources: OUT_VAR receives the sources to
# compile (the Qt resource file made from the bitmaps, sounds and icons, and any
# .cpp tables listed among the resources).
function(tarvo_embed_resources out_var name)
  find_package(Qt6 REQUIRED COMPONENTS Core)
  set(sources "")
  set(entries "")
  foreach(item IN LISTS ARGN)
    if(item MATCHES "^([^=]+)=(.+)$")
      set(res_name "${CMAKE_MATCH_1}")
      set(res_file "${CMAKE_MATCH_2}")
    else()
      set(res_file "${item}")
      get_filename_component(res_name "${item}" NAME_WLE)
    endif()
    get_filename_component(res_file "${res_file}" ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    get_filename_component(ext "${res_file}" LAST_EXT)
    string(TOLOWER "${ext}" ext)
    if(ext STREQUAL ".cpp" OR ext STREQUAL ".cc" OR ext STREQUAL ".h")
      list(APPEND sources "${res_file}")
    elseif(ext STREQUAL ".bmp")
      string(APPEND entries "    <file alias=\"bitmaps/${res_name}.bmp\">${res_file}</file>\n")
    elseif(ext STREQUAL ".wav")
      string(APPEND entries "    <file alias=\"sounds/${res_name}.wav\">${res_file}</file>\n")
    elseif(ext STREQUAL ".png" OR ext STREQUAL ".ico")
      string(APPEND entries "    <file alias=\"icons/${res_name}${ext}\">${res_file}</file>\n")
    else()
      message(FATAL_ERROR "${name}: unknown kind of resource ${item}")
    endif()
  endforeach()
  if(entries)
    set(qrc "${CMAKE_CURRENT_BINARY_DIR}/${name}_resources/${name}.qrc")
    file(CONFIGURE OUTPUT "${qrc}"
      CONTENT "<RCC>\n  <qresource prefix=\"/\">\n${entries}  </qresource>\n</RCC>\n")
    qt6_add_resources(rcc_sources "${qrc}")
    list(APPEND sources ${rcc_sources})
  endif()
  set(${out_var} ${sources} PARENT_SCOPE)
endfunction()

function(tarvo_add_device_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;RESOURCES;LIBS" ${ARGN})
  find_package(Qt6 REQUIRED COMPONENTS Core)

  tarvo_embed_resources(resource_sources ${name} ${ARG_RESOURCES})
  set(sources ${ARG_SOURCES} ${resource_sources})

  add_executable(${name} ${sources})
  if(TARGET Tarvo::tarvo)
    target_link_libraries(${name} PRIVATE Tarvo::tarvo ${ARG_LIBS})
  else()
    target_link_libraries(${name} PRIVATE tarvo ${ARG_LIBS})
  endif()
endfunction()

# tarvo_add_script_test(NAME PROGRAM SCRIPT
#     [WORKING_DIRECTORY DIR] [ENVIRONMENT VAR=VALUE ...] [LABELS label ...])
# A ctest case that runs PROGRAM (a target or a path) offscreen with the script
# SCRIPT (relative to the calling folder) and passes when the run exits 0: the
# script's expect-* steps decide. Golden pictures named in the script are found
# relative to WORKING_DIRECTORY (default: the script's folder), so the test runs
# the same from any build folder; TARVO_UPDATE_GOLDEN=1 in ctest's environment
# rewrites them. Every such case carries the label "tarvo-script", so
# `ctest -L tarvo-script` runs just these.
function(tarvo_add_script_test name program script)
  cmake_parse_arguments(ARG "" "WORKING_DIRECTORY" "ENVIRONMENT;LABELS" ${ARGN})
  get_filename_component(script "${script}" ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  if(ARG_WORKING_DIRECTORY)
    get_filename_component(workdir "${ARG_WORKING_DIRECTORY}" ABSOLUTE
      BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  else()
    get_filename_component(workdir "${script}" DIRECTORY)
  endif()
  add_test(NAME ${name} COMMAND ${program} --script ${script} WORKING_DIRECTORY ${workdir})
  set(environment QT_QPA_PLATFORM=offscreen ${ARG_ENVIRONMENT})
  set(labels tarvo-script ${ARG_LABELS})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" LABELS "${labels}")
endfunction()
