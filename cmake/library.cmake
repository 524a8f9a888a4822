set(LOAM_STANDARD_HEADERS <algorithm> <any> <cmath> <deque> <functional> <map> <memory> <optional> <set> <span>
    <stdexcept> <string> <unordered_map> <variant> <vector>)
set(LOAM_HOT_OPTIONS $<$<CONFIG:Debug>:-O1>)

# Parsing the standard library is a third of the work on most files, so it is done once for each set of options.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
foreach(kind IN ITEMS plain hot)
  add_library(loam_${kind}_headers OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
  target_precompile_headers(loam_${kind}_headers PRIVATE ${LOAM_STANDARD_HEADERS})
endforeach()
target_compile_options(loam_hot_headers PRIVATE ${LOAM_HOT_OPTIONS})

# loam_library(NAME FOLDER [HOT] [FLAT] [USES TARGET...])
#
# A static library of the sources in FOLDER but main.cpp (FLAT: and not its subfolders). It may include its own
# headers and those of the targets it USES; any other include stops the configuration. HOT code is optimised in debug
# builds too, which keeps the tests quick.
function(loam_library name folder)
  cmake_parse_arguments(ARG "HOT;FLAT" "" "USES" ${ARGN})
  get_filename_component(folder ${folder} ABSOLUTE)
  if(ARG_FLAT)
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  else()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  endif()
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

  add_library(${name} STATIC ${sources})
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_features(${name} PUBLIC cxx_std_20)
  target_link_libraries(${name} PUBLIC ${ARG_USES})
  if(ARG_HOT)
    target_compile_options(${name} PRIVATE ${LOAM_HOT_OPTIONS})
    target_precompile_headers(${name} REUSE_FROM loam_hot_headers)
  else()
    target_precompile_headers(${name} REUSE_FROM loam_plain_headers)
  endif()

  set(visible ${sources})
  foreach(used IN LISTS ARG_USES)
    get_target_property(headers ${used} LOAM_VISIBLE_HEADERS)
    list(APPEND visible ${headers})
  endforeach()
  list(FILTER visible INCLUDE REGEX "\\.h$")
  list(REMOVE_DUPLICATES visible)
  set_target_properties(${name} PROPERTIES LOAM_VISIBLE_HEADERS "${visible}")
  loam_check_includes(${name} "${sources}" "${visible}")
endfunction()

function(loam_check_includes name sources visible)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} includes REGEX "^#include \"")
    list(TRANSFORM includes REPLACE "^#include \"([^\"]*)\".*" "\\1")
    foreach(header IN LISTS includes)
      if(NOT "${PROJECT_SOURCE_DIR}/${header}" IN_LIST visible AND
         NOT "${PROJECT_SOURCE_DIR}/games/default/files/${header}" IN_LIST visible)
        message(FATAL_ERROR "${source} includes ${header}, which is in no target that ${name} uses")
      endif()
    endforeach()
  endforeach()
endfunction()
