# Settings files: data/Config/*.ini -> Data/Config/*.ini, copied as they are.
file(GLOB POMKA_SETTINGS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/Config/*.ini)
foreach(source ${POMKA_SETTINGS})
  get_filename_component(name ${source} NAME)
  set(output ${POMKA_RUN_DIR}/Data/Config/${name})
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${output}
    DEPENDS ${source}
    COMMENT "Settings ${name}")
  list(APPEND POMKA_DATA_OUTPUTS ${output})
endforeach()
