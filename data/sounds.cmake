# Sound effects and music, made by the sound tool from their text sources:
#   data/sounds/<Folder>/<Name>.txt -> Data/Sounds/<Folder>/<Name>.ogg
#   data/music/<Name>.txt           -> Data/Music/<Name>.ogg
function(pomka_add_sounds source_root output_root label)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${source_root}/*.txt)
  foreach(source ${sources})
    file(RELATIVE_PATH relative ${source_root} ${source})
    string(REGEX REPLACE "\\.txt$" ".ogg" relative ${relative})
    set(output ${output_root}/${relative})
    add_custom_command(OUTPUT ${output}
      COMMAND pomka_sfx ${source} ${output}
      DEPENDS ${source} pomka_sfx
      COMMENT "${label} ${relative}")
    list(APPEND outputs ${output})
  endforeach()
  set(POMKA_DATA_OUTPUTS ${POMKA_DATA_OUTPUTS} ${outputs} PARENT_SCOPE)
endfunction()

pomka_add_sounds(${CMAKE_CURRENT_SOURCE_DIR}/sounds ${POMKA_RUN_DIR}/Data/Sounds "Sound")
pomka_add_sounds(${CMAKE_CURRENT_SOURCE_DIR}/music ${POMKA_RUN_DIR}/Data/Music "Music")
