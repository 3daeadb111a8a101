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

  add_library(${name} SHARED $<TARGET_OBJECTS:${name}_core>)
  target_link_libraries(${name} PRIVATE frame)
  target_link_options(${name} PRIVATE
    -Wl,--version-script=${CMAKE_SOURCE_DIR}/cmake/exports.map
    -Wl,--exclude-libs,ALL -Wl,--no-undefined)
  set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${SCALE_LIBRARY_DIR})

  add_test(NAME exports.${name}
    COMMAND ${CMAKE_SOURCE_DIR}/tests/check-exports $<TARGET_FILE:${name}>
            Java_com_qelvo_psychological_scalesJNI_XScale_${method})
  set_property(GLOBAL APPEND PROPERTY SCALE_DELIVERABLES ${name})
endfunction()
