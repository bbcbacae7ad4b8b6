# Layers the build enforces. Each layer is a static library whose headers are
# reachable only through a staged include root of its own
# (build/layers/<target>/<path> links to the source folder), so a target sees
# exactly the headers of itself and of what it links: an include that points
# up a layer fails to compile instead of merely looking wrong.
#
# Reflection registers from static initialisers, so every link between our
# layers is a whole-archive link (a plain static link would drop them).

# Stages SOURCE_DIR as "<includePath>" for target and everything linking it.
function(tether_stage_headers target includePath sourceDir)
  set(stage ${CMAKE_BINARY_DIR}/layers/${target})
  get_filename_component(parent ${stage}/${includePath} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT EXISTS ${stage}/${includePath})
    file(CREATE_LINK ${sourceDir} ${stage}/${includePath} SYMBOLIC)
  endif()
  get_target_property(kind ${target} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${stage})
  else()
    target_include_directories(${target} PUBLIC ${stage})
  endif()
endfunction()

# Links our layer libraries (whole archives) publicly: their headers are part
# of the linking layer's own interface.
function(tether_link_layers target)
  foreach(layer ${ARGN})
    target_link_libraries(${target} PUBLIC "$<LINK_LIBRARY:WHOLE_ARCHIVE,${layer}>")
  endforeach()
endfunction()
