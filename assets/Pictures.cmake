# Renders the sprites and icon recipes and packs them into atlas pages; README.md describes both ends.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_file(EMOJI_FONT NotoColorEmoji.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/noto noto REQUIRED)

file(GLOB_RECURSE picture_sources CONFIGURE_DEPENDS sprites/* icons/*.txt)

# Rewritten only when the list changes, so that deleting or renaming a source bakes again too.
set(picture_list "${PROJECT_BINARY_DIR}/picture-sources.txt")
file(CONFIGURE OUTPUT "${picture_list}" CONTENT "${picture_sources}" @ONLY)

add_custom_command(
    OUTPUT "${BAKED}/sprites.txt"
    COMMAND velmora-bake "${CMAKE_CURRENT_SOURCE_DIR}" "${BAKED}" "${PROJECT_BINARY_DIR}/picture-cache"
            "${RSVG_CONVERT}" "${EMOJI_FONT}"
    DEPENDS velmora-bake "${picture_list}" ${picture_sources}
    COMMENT "Baking the pictures"
    VERBATIM)
add_custom_target(pictures DEPENDS "${BAKED}/sprites.txt")
add_dependencies(assets pictures)
