# scale_deliverable(<Deliverable> embedded|template <method>) builds
# lib/lib<Deliverable>.so from <kind>_scorers/<Deliverable>/*.cpp, exporting
# only Java_com_qelvo_psychological_scalesJNI_XScale_<method>.
set(SCALE_LIBRARY_DIR ${CMAKE_BINARY_DIR}/lib)

function(scale_deliverable name kind method)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${kind}_scorers/${name}/*.cpp)
  if(NOT sources)
    return()
  endif()
  # The core alone, for tests, fuzzing and benchmarks without a JVM.
  add_library(${name}_core OBJECT ${sources})
  target_link_libraries(${name}_core PUBLIC frame xscale-native)
  set_target_properties(${name}_core PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)

  set_property(GLOBAL APPEND PROPERTY SCALE_DELIVERABLES ${name})
  if(SCALES_SANITIZE)
    return()  # a sanitized library cannot be loaded into a plain JVM
  endif()

  add_library(${name} SHARED $<TARGET_OBJECTS:${name}_core>)
  target_link_libraries(${name} PRIVATE frame)
  if(WIN32)
    set(def ${CMAKE_BINARY_DIR}/generated/${name}.def)
    file(CONFIGURE OUTPUT ${def} CONTENT "EXPORTS\nJava_com_qelvo_psychological_scalesJNI_XScale_${method}\n")
    # <Deliverable>.dll, as System.loadLibrary looks for it; the module
    # definition alone names the exports.
    target_sources(${name} PRIVATE ${def})
    target_link_options(${name} PRIVATE -Wl,--exclude-all-symbols -Wl,--no-undefined)
    set_target_properties(${name} PROPERTIES PREFIX "" RUNTIME_OUTPUT_DIRECTORY ${SCALE_LIBRARY_DIR})
    set_property(GLOBAL APPEND PROPERTY SCALE_WINDOWS_EXPORTS ${name}=Java_com_qelvo_psychological_scalesJNI_XScale_${method})
    add_test(NAME exports.${name}
      COMMAND ${CMAKE_SOURCE_DIR}/tests/windows/check-exports ${CMAKE_OBJDUMP} $<TARGET_FILE:${name}>
              Java_com_qelvo_psychological_scalesJNI_XScale_${method})
    return()
  endif()
  target_link_options(${name} PRIVATE
    -Wl,--version-script=${CMAKE_SOURCE_DIR}/cmake/exports.map
    -Wl,--exclude-libs,ALL -Wl,--no-undefined)
  set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${SCALE_LIBRARY_DIR})

  add_test(NAME exports.${name}
    COMMAND ${CMAKE_SOURCE_DIR}/tests/check-exports $<TARGET_FILE:${name}>
            Java_com_qelvo_psychological_scalesJNI_XScale_${method})
endfunction()

# scale_cores: every declared core with a table of their names, for the tests,
# fuzzers and benchmarks that run without a JVM.
function(scale_core_registry)
  get_property(names GLOBAL PROPERTY SCALE_DELIVERABLES)
  set(declarations "")
  set(rows "")
  set(objects "")
  foreach(name ${names})
    string(APPEND declarations "namespace ${name} { frame::Reply scoreAnswers(const char*, const char*); }\n")
    string(APPEND rows "    {\"${name}\", &${name}::scoreAnswers},\n")
    list(APPEND objects $<TARGET_OBJECTS:${name}_core>)
  endforeach()
  set(registry ${CMAKE_BINARY_DIR}/generated/cores.cpp)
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
