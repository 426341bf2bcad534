# Compiler settings that every target shares.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_DEV "-O0 -gline-tables-only -D_GLIBCXX_ASSERTIONS")
# The sanitized builds play thousands of games: optimised a little, they run twice as fast and still check every access.
set(CMAKE_CXX_FLAGS_SOAK "-O1 -gline-tables-only -D_GLIBCXX_ASSERTIONS")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# Prices and times must come out as the server computes them, so floating-point operations are never fused.
add_compile_options(-Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers
                    -Wno-overloaded-virtual -ffp-contract=off -fdebug-compilation-dir=.)
add_link_options(-fuse-ld=mold)
# Folds functions that compile to the same code, as many instances of templates do: a smaller program to map.
add_link_options($<$<CONFIG:Release>:-Wl,--icf=safe>)

if(VG_SANITIZERS)
  add_compile_options(-fsanitize=${VG_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${VG_SANITIZERS})
endif()

# Paths are made relative to the checkout, so that all worktrees share one cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Collects the .cpp files below the given folders; adding a file needs no edit here.
function(vg_glob out)
  list(TRANSFORM ARGN APPEND "/*.cpp")
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ARGN})
  set(${out} ${files} PARENT_SCOPE)
endfunction()

set(VG_COMMON_HEADERS
    <algorithm> <array> <atomic> <charconv> <chrono> <cmath> <concepts> <coroutine> <cstdint> <cstring> <deque>
    <filesystem> <fstream> <functional> <limits> <list> <map> <memory> <mutex> <numeric> <optional> <random> <ranges>
    <set> <span> <sstream> <stdexcept> <string> <string_view> <thread> <unordered_map> <unordered_set> <utility>
    <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

execute_process(COMMAND ${CMAKE_SOURCE_DIR}/tools/setup --cache-path OUTPUT_VARIABLE VG_CACHE
                OUTPUT_STRIP_TRAILING_WHITESPACE)

# Precompiles the common headers, and any further ones, for a target. CMake's own way writes the checkout's path into
# the result, which would keep worktrees from sharing a single object; so the header list lives in the user's cache.
function(vg_precompile target)
  list(JOIN VG_COMMON_HEADERS "\n#include " text)
  foreach(header ${ARGN})
    string(APPEND text "\n#include ${header}")
  endforeach()
  string(MD5 digest "${text}")
  set(list ${VG_CACHE}/headers/${digest}.h)
  file(CONFIGURE OUTPUT ${list} CONTENT "#include ${text}\n")

  string(TOUPPER "${CMAKE_BUILD_TYPE}" type)
  separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${type}}")
  set(definitions $<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>)
  set(result ${CMAKE_BINARY_DIR}/${target}.pch)
  add_custom_command(
    OUTPUT ${result} DEPFILE ${result}.d COMMAND_EXPAND_LISTS VERBATIM
    COMMAND ${CMAKE_CXX_COMPILER_LAUNCHER} ${CMAKE_CXX_COMPILER} -std=c++20 ${flags}
            "$<TARGET_PROPERTY:${target},COMPILE_OPTIONS>" "$<$<BOOL:${definitions}>:-D$<JOIN:${definitions},;-D>>"
            -Xclang -fno-pch-timestamp -fpch-instantiate-templates -MD -MF ${target}.pch.d -x c++-header -c ${list}
            -o ${target}.pch)
  get_target_property(sources ${target} SOURCES)
  set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${result} COMPILE_OPTIONS "-include-pch;${result}")
endfunction()
