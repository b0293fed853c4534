# Compiler and linker settings for every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Wpedantic -Werror)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # GCC 12 reports overlapping copies inside std::string that cannot happen (its bug 105329).
  add_compile_options(-Wno-restrict)
elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  # Common::Error is polymorphic without a virtual destructor, by design, and every container of errors would warn.
  add_compile_options(-Wno-delete-non-abstract-non-virtual-dtor)
endif()

# Error locations hash __FILE__, so it must not depend on where the tree lies. The second form is how the compiler
# sees the sources when ccache has made their paths relative.
file(RELATIVE_PATH sourceFromBuild ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR}/)
add_compile_options(-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/= -fmacro-prefix-map=${sourceFromBuild}=)

if(QUARRIN_SANITIZERS)
  add_compile_options(-fsanitize=${QUARRIN_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${QUARRIN_SANITIZERS})
endif()

# Shared libraries refuse undefined symbols, except where Clang leaves its sanitizers' runtime to the program.
set(QUARRIN_NO_UNDEFINED LINKER:-z,defs)
if(QUARRIN_SANITIZERS AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(QUARRIN_NO_UNDEFINED)
endif()

# Coverage for libFuzzer in every object; only the fuzzers themselves link its runtime.
if(QUARRIN_FUZZING)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "libFuzzer needs Clang; the preset fuzz uses it")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM AND NOT DEFINED CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()
