# Local pages the game opens in the player's browser: data/pages/*.html -> Data/*.html.
file(GLOB POMKA_PAGES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/pages/*.html)
foreach(source ${POMKA_PAGES})
  get_filename_component(name ${source} NAME)
  set(output ${POMKA_RUN_DIR}/Data/${name})
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${output}
    DEPENDS ${source}
    COMMENT "Page ${name}")
  list(APPEND POMKA_DATA_OUTPUTS ${output})
endforeach()
