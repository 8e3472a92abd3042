# Local pages the game opens in the player's browser: data/pages/*.html -> Data/*.html.
file(GLOB POMKA_PAGES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/pages/*.html)
pomka_copy_data(Data Page ${POMKA_PAGES})
