# The target tavik-assets fills the build's assets folder: the art is baked, plain files are copied, and the
# sounds and levels come from their own tools.

set(source "${PROJECT_SOURCE_DIR}/assets")
set(baked "${CMAKE_BINARY_DIR}/assets")

file(GLOB_RECURSE plain CONFIGURE_DEPENDS RELATIVE "${source}" "${source}/*")
set(art ${plain})
list(FILTER art INCLUDE REGEX "^art/")
list(TRANSFORM art PREPEND "${source}/")
list(FILTER plain EXCLUDE REGEX "^(art|sound|levels)/")

# The list is rewritten only when it changes, so that removing a picture starts a bake too.
set(art_list "${CMAKE_CURRENT_BINARY_DIR}/art.list")
set(art_stamp "${baked}/art/.baked")
file(CONFIGURE OUTPUT "${art_list}" CONTENT "${art}")
add_custom_command(
  OUTPUT "${art_stamp}"
  COMMAND tavik-baker art "${source}/art" "${baked}/art"
  COMMAND ${CMAKE_COMMAND} -E touch "${art_stamp}"
  DEPENDS tavik-baker ${art} "${art_list}"
  COMMENT "Baking the art"
  VERBATIM)

set(copies)
foreach(name IN LISTS plain)
  add_custom_command(
    OUTPUT "${baked}/${name}"
    COMMAND ${CMAKE_COMMAND} -E copy "${source}/${name}" "${baked}/${name}"
    DEPENDS "${source}/${name}"
    COMMENT "Copying ${name}"
    VERBATIM)
  list(APPEND copies "${baked}/${name}")
endforeach()

foreach(copy IN LISTS TAVIK_COPIED_ASSETS)
  if(NOT copy IN_LIST copies)
    file(REMOVE "${copy}")
  endif()
endforeach()
set(TAVIK_COPIED_ASSETS "${copies}" CACHE INTERNAL "The copies to remove once their source is gone")

add_custom_target(tavik-assets ALL DEPENDS "${art_stamp}" ${copies})

function(tavik_gather_assets)
  foreach(target IN ITEMS tavik-sounds tavik-levels)
    if(TARGET ${target})
      add_dependencies(tavik-assets ${target})
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY "${PROJECT_SOURCE_DIR}" CALL tavik_gather_assets)
