# How everything is compiled. Build types: Release (the game), Checked (sanitizers) and Quick (fastest to compile).

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release)
endif()
set(CMAKE_CXX_FLAGS_RELEASE "-O2")
set(CMAKE_CXX_FLAGS_QUICK "-O0 -g1 -D_GLIBCXX_ASSERTIONS")
set(CMAKE_CXX_FLAGS_CHECKED
    "-Og -g1 -D_GLIBCXX_ASSERTIONS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer")

# Designated initialisers leave out fields on purpose. The optimiser of g++ 12 sees overflows in the standard library
# that are not there; the sanitizers watch for real ones.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds
                        -Wno-maybe-uninitialized -fpch-preprocess)
endif()

option(IRONSHOAL_FUZZ "Instrument everything for libFuzzer, which needs clang" OFF)
if(IRONSHOAL_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link -Wno-error)
endif()

# Thin archives only name their objects, which saves copying them at every change.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <OBJECTS>")

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Paths relative to the checkout let several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Parsing the standard library takes longer than most of our files do, so it is parsed once and shared by all targets.
# precompile(name header): a target that precompiles `header`, and an interface library name_flags that uses it.
function(precompile name header)
    add_library(${name}_flags INTERFACE)
    set(stub ${PROJECT_BINARY_DIR}/precompiled/${name}.h)
    configure_file(${header} ${stub} COPYONLY)
    target_compile_options(${name}_flags INTERFACE "SHELL:-include '${stub}'")
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        return()
    endif()
    string(TOUPPER ${CMAKE_BUILD_TYPE} type)
    separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${type}}")
    add_custom_command(OUTPUT ${stub}.gch DEPENDS ${stub} WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
        COMMAND ${CMAKE_CXX_COMPILER_LAUNCHER} ${CMAKE_CXX_COMPILER} ${flags} -std=c++20 -ffp-contract=off -DFMT_SHARED
                -MD -MF precompiled/${name}.d -x c++-header -c precompiled/${name}.h -o precompiled/${name}.h.gch)
    add_custom_target(${name} DEPENDS ${stub}.gch)
    add_dependencies(${name}_flags ${name})
endfunction()

precompile(standard_headers ${CMAKE_CURRENT_LIST_DIR}/StandardHeaders.h)

function(use_standard_headers target)
    target_link_libraries(${target} PRIVATE standard_headers_flags)
endfunction()
