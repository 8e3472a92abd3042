# Level packs, compiled by tools/levelc: each data/levels/Stage*.lvl gives one stage
# pack per difficulty (Packs/Easy, Packs/Normal, Packs/Hard, named after the source),
# and data/levels/ForDemo.lvl the attract-demo pack Packs/ForDemo.lvk.
file(GLOB POMKA_STAGE_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/levels/Stage*.lvl)
foreach(source ${POMKA_STAGE_SOURCES})
  get_filename_component(stage ${source} NAME_WE)
  foreach(difficulty Easy Normal Hard)
    string(TOLOWER ${difficulty} flag)
    set(output ${POMKA_RUN_DIR}/Packs/${difficulty}/${stage}.lvk)
    add_custom_command(OUTPUT ${output}
      COMMAND levelc --difficulty ${flag} ${source} ${output}
      DEPENDS levelc ${source}
      COMMENT "Level pack ${difficulty}/${stage}.lvk")
    list(APPEND POMKA_DATA_OUTPUTS ${output})
  endforeach()
endforeach()

set(POMKA_DEMO_SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/levels/ForDemo.lvl)
set(POMKA_DEMO_PACK ${POMKA_RUN_DIR}/Packs/ForDemo.lvk)
add_custom_command(OUTPUT ${POMKA_DEMO_PACK}
  COMMAND levelc ${POMKA_DEMO_SOURCE} ${POMKA_DEMO_PACK}
  DEPENDS levelc ${POMKA_DEMO_SOURCE}
  COMMENT "Level pack ForDemo.lvk")
list(APPEND POMKA_DATA_OUTPUTS ${POMKA_DEMO_PACK})
