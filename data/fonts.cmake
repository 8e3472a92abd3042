# Bitmap fonts: each data/fonts/*.txt is a recipe that fontgen renders with FreeType
# into a glyph sheet and its .fpt description, at the paths the recipe names.
find_path(POMKA_FONT_FACES_DIR DejaVuSans-Bold.ttf
  PATHS /usr/share/fonts/truetype/dejavu /usr/share/fonts/dejavu /usr/share/fonts/TTF
  DOC "Folder of the DejaVu TrueType faces the bitmap fonts are rendered from")
if(NOT POMKA_FONT_FACES_DIR)
  message(FATAL_ERROR "DejaVu Sans Bold not found: install fonts-dejavu-core or set POMKA_FONT_FACES_DIR")
endif()

# The value of a one-word key of a recipe ("key value  # comment").
function(pomka_recipe_value recipe key out)
  file(STRINGS ${recipe} lines REGEX "^[ \t]*${key}[ \t]")
  list(LENGTH lines count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "${recipe}: needs exactly one '${key}' line")
  endif()
  string(REGEX REPLACE "^[ \t]*${key}[ \t]+([^ \t#]+).*$" "\\1" value "${lines}")
  set(${out} ${value} PARENT_SCOPE)
endfunction()

file(GLOB POMKA_FONT_RECIPES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/fonts/*.txt)
foreach(recipe ${POMKA_FONT_RECIPES})
  # The recipe names its outputs, so a change to it reconfigures.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${recipe})
  pomka_recipe_value(${recipe} face face)
  pomka_recipe_value(${recipe} sheet sheet)
  pomka_recipe_value(${recipe} description description)
  get_filename_component(name ${recipe} NAME_WE)
  set(outputs ${POMKA_RUN_DIR}/${sheet} ${POMKA_RUN_DIR}/${description})
  add_custom_command(OUTPUT ${outputs}
    COMMAND fontgen ${recipe} ${POMKA_FONT_FACES_DIR} ${POMKA_RUN_DIR}
    DEPENDS fontgen ${recipe} ${POMKA_FONT_FACES_DIR}/${face}
    COMMENT "Font ${name}")
  list(APPEND POMKA_DATA_OUTPUTS ${outputs})
endforeach()
