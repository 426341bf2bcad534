# Compiler settings that every target shares.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_DEV "-O0 -gline-tables-only -D_GLIBCXX_ASSERTIONS")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# Prices and times must come out as the server computes them, so floating-point operations are never fused.
add_compile_options(-Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers
                    -Wno-overloaded-virtual -ffp-contract=off -fdebug-compilation-dir=.
                    "SHELL:-Xclang -fno-pch-timestamp")
add_link_options(-fuse-ld=mold)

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
