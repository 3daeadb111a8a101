# What the Windows build takes in place of the Linux packages: the JDK's JNI
# headers, cJSON built from Debian's source package, GoogleTest built from
# Debian's sources, and Wine to run the programs.
enable_language(C)

# One file is the whole deliverable: no libstdc++, libgcc or winpthread DLL.
add_link_options(-static)

# The JDK's own headers; its jni_md.h gives jlong as long long here (no
# _LP64), an empty JNICALL (x64 has one calling convention) and a visibility
# attribute that PE ignores: the module-definition file decides the exports.
get_filename_component(SCALES_JAVAC ${Java_JAVAC_EXECUTABLE} REALPATH)
get_filename_component(SCALES_JAVA_HOME ${SCALES_JAVAC} DIRECTORY)
get_filename_component(SCALES_JAVA_HOME ${SCALES_JAVA_HOME} DIRECTORY)
set(JNI_INCLUDE_DIRS ${SCALES_JAVA_HOME}/include ${SCALES_JAVA_HOME}/include/linux)
if(NOT EXISTS ${SCALES_JAVA_HOME}/include/linux/jni_md.h)
  message(FATAL_ERROR "no JNI headers in ${SCALES_JAVA_HOME}/include")
endif()

# cJSON as Debian builds it (locale-aware decimal point) but static and with
# no dllexport. C99 printf and scanf, as glibc and today's Windows runtime
# have them, so that numbers print and parse as on Linux.
set(SCALES_CJSON_SOURCE "" CACHE PATH "Debian's cJSON source tree (scripts/build-windows fetches it)")
if(NOT EXISTS ${SCALES_CJSON_SOURCE}/cJSON.c)
  message(FATAL_ERROR "SCALES_CJSON_SOURCE has no cJSON.c: build with scripts/build-windows")
endif()
set(CJSON_INCLUDE_DIR ${CMAKE_BINARY_DIR}/cjson/include)
configure_file(${SCALES_CJSON_SOURCE}/cJSON.h ${CJSON_INCLUDE_DIR}/cjson/cJSON.h COPYONLY)
add_library(cjson STATIC ${SCALES_CJSON_SOURCE}/cJSON.c)
target_compile_definitions(cjson PUBLIC CJSON_HIDE_SYMBOLS PRIVATE ENABLE_LOCALES __USE_MINGW_ANSI_STDIO=1)
set(CJSON_LIBRARY cjson)

set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
set_target_properties(gtest gtest_main PROPERTIES ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/googletest)
include(GoogleTest)

# Tests run under wine64 in a prefix of this build's own (one command with
# no arguments, as test discovery takes it).
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine/run)
file(CONFIGURE OUTPUT ${CMAKE_CROSSCOMPILING_EMULATOR} CONTENT [=[
#!/bin/sh
exec "@CMAKE_SOURCE_DIR@/cmake/windows/wine" "@CMAKE_BINARY_DIR@/wine/prefix" "$@"
]=] @ONLY)
file(CHMOD ${CMAKE_CROSSCOMPILING_EMULATOR} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
