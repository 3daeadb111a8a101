# scale_deliverable(<Deliverable> <method>) is the one statement of a
# deliverable. Its road is the folder that holds its scorer:
# embedded_scorers/<Deliverable> (the frame's scaleEntry) or
# template_scorers/<Deliverable> (templateEntry). The export, the host class's
# native method and the test table are all generated from these statements.
set(SCALE_LIBRARY_DIR ${CMAKE_BINARY_DIR}/lib)
set(SCALE_EXPORT_PREFIX Java_com_qelvo_psychological_scalesJNI_XScale_)
set(SCALE_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)

function(scale_deliverable name method)
  set(roads "")
  foreach(road embedded template)
    if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${road}_scorers/${name})
      list(APPEND roads ${road})
    endif()
  endforeach()
  list(LENGTH roads found)
  if(NOT found EQUAL 1)
    message(FATAL_ERROR "${name}: needs exactly one of embedded_scorers/${name} and template_scorers/${name}")
  endif()
  set(road ${roads})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${road}_scorers/${name}/*.cpp)
  if(NOT sources)
    message(FATAL_ERROR "${name}: ${road}_scorers/${name} holds no source")
  endif()
  set_property(GLOBAL APPEND PROPERTY SCALE_DELIVERABLES ${name})
  set_property(GLOBAL APPEND PROPERTY SCALE_METHODS ${method})
  set_property(GLOBAL APPEND PROPERTY SCALE_ROADS ${road})

  # The core alone, for tests, fuzzing and benchmarks without a JVM.
  add_library(${name}_core OBJECT ${sources})
  target_link_libraries(${name}_core PUBLIC frame)
  set_target_properties(${name}_core PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  if(SCALES_SANITIZE)
    return()  # a sanitized library cannot be loaded into a plain JVM
  endif()

  if(road STREQUAL embedded)
    set(entry scaleEntry)
  else()
    set(entry templateEntry)
  endif()
  set(symbol ${SCALE_EXPORT_PREFIX}${method})
  set(export ${SCALE_GENERATED_DIR}/exports/${name}.cpp)
  file(CONFIGURE OUTPUT ${export} CONTENT [=[
// The one export of @name@, made from its statement in CMakeLists.txt.
#include <com_qelvo_psychological_scalesJNI_XScale.h>

#include "frame/bridge.h"

namespace @name@ {
frame::Reply scoreAnswers(const char* answerList, const char* resultTemplate);
}

extern "C" JNIEXPORT jstring JNICALL @symbol@(
    JNIEnv* env, jobject, jstring answerList, jstring resultTemplate) {
  return frame::@entry@(env, answerList, resultTemplate, @name@::scoreAnswers);
}
]=] @ONLY)
  # The host class's generated header must declare the export: no stray name.
  set_source_files_properties(${export} PROPERTIES COMPILE_OPTIONS -Werror=missing-declarations)

  add_library(${name} SHARED ${export} $<TARGET_OBJECTS:${name}_core>)
  target_link_libraries(${name} PRIVATE frame xscale-native)
  set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${SCALE_LIBRARY_DIR}
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  if(WIN32)
    set(definitions ${SCALE_GENERATED_DIR}/exports/${name}.def)
    file(CONFIGURE OUTPUT ${definitions} CONTENT "LIBRARY ${name}.dll\nEXPORTS\n  ${symbol}\n")
    target_sources(${name} PRIVATE ${definitions})
  else()
    target_link_options(${name} PRIVATE
      -Wl,--version-script=${CMAKE_SOURCE_DIR}/cmake/exports.map
      -Wl,--exclude-libs,ALL -Wl,--no-undefined)
    add_test(NAME exports.${name} COMMAND ${CMAKE_SOURCE_DIR}/tests/check-exports $<TARGET_FILE:${name}> ${symbol})
  endif()
endfunction()

# After every statement: the host class and the deliverable table for Java,
# and scale_cores, every core with a table of their names, for the tests,
# fuzzers and benchmarks that run without a JVM.
function(scale_deliverables_done)
  get_property(names GLOBAL PROPERTY SCALE_DELIVERABLES)
  get_property(methods GLOBAL PROPERTY SCALE_METHODS)
  get_property(roads GLOBAL PROPERTY SCALE_ROADS)
  file(GLOB folders LIST_DIRECTORIES true RELATIVE ${CMAKE_SOURCE_DIR}
    ${CMAKE_SOURCE_DIR}/embedded_scorers/* ${CMAKE_SOURCE_DIR}/template_scorers/*)
  foreach(folder ${folders})
    get_filename_component(name ${folder} NAME)
    if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${folder} AND NOT name IN_LIST names)
      message(FATAL_ERROR "${folder} is no declared deliverable")
    endif()
  endforeach()
  set(natives "")
  set(constants "")
  set(declarations "")
  set(rows "")
  set(objects "")
  foreach(name method road IN ZIP_LISTS names methods roads)
    string(APPEND natives "  public native String ${method}(String jsonArray, String resultJson);\n")
    if(road STREQUAL embedded)
      string(APPEND constants "  ${name}(\"${method}\", true),\n")
    else()
      string(APPEND constants "  ${name}(\"${method}\", false),\n")
    endif()
    string(APPEND declarations "namespace ${name} { frame::Reply scoreAnswers(const char*, const char*); }\n")
    string(APPEND rows "    {\"${name}\", &${name}::scoreAnswers},\n")
    list(APPEND objects $<TARGET_OBJECTS:${name}_core>)
  endforeach()
  string(REGEX REPLACE ",\n$" ";\n" constants "${constants}")
  set(java ${SCALE_GENERATED_DIR}/java/com/qelvo/psychological/scalesJNI)
  configure_file(${CMAKE_SOURCE_DIR}/java/com/qelvo/psychological/scalesJNI/XScale.java.in ${java}/XScale.java @ONLY)
  configure_file(${CMAKE_SOURCE_DIR}/java/com/qelvo/psychological/scalesJNI/Deliverable.java.in ${java}/Deliverable.java @ONLY)
  set(SCALE_GENERATED_JAVA ${java}/XScale.java ${java}/Deliverable.java PARENT_SCOPE)

  set(registry ${SCALE_GENERATED_DIR}/cores.cpp)
  file(CONFIGURE OUTPUT ${registry} CONTENT [=[
#include "cores.h"

@declarations@
namespace cores {

const std::vector<Core>& all() {
  static const std::vector<Core> kCores = {
@rows@  };
  return kCores;
}

}  // namespace cores
]=] @ONLY)
  add_library(scale_cores STATIC ${registry} ${objects})
  target_include_directories(scale_cores PUBLIC ${CMAKE_SOURCE_DIR}/tests/support)
  target_link_libraries(scale_cores PUBLIC frame)
endfunction()
