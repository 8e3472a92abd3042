# Settings files: data/Config/*.ini -> Data/Config/*.ini, copied as they are.
file(GLOB POMKA_SETTINGS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/Config/*.ini)
pomka_copy_data(Data/Config Settings ${POMKA_SETTINGS})
