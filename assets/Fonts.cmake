# Cuts the game's font down to the characters it can show, and puts the licences of everything
# borrowed beside the baked assets.

set(characters "${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/characters.txt")
set(list_characters "${PROJECT_SOURCE_DIR}/tools/bake/list-characters")
file(GLOB_RECURSE texts CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/*")
add_custom_command(OUTPUT "${characters}"
    COMMAND "${list_characters}" "${PROJECT_SOURCE_DIR}/src" "${characters}"
    DEPENDS "${list_characters}" ${texts}
    COMMENT "Listing the font's characters" VERBATIM)

set(simplified_chinese_face 2)
set(font_files)
foreach(weight Regular Bold)
    set(collection "/usr/share/fonts/opentype/noto/NotoSansCJK-${weight}.ttc")
    set(font "${BAKED}/fonts/${weight}.otf")
    add_custom_command(OUTPUT "${font}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${BAKED}/fonts"
        COMMAND hb-subset "${collection}" --face-index=${simplified_chinese_face} "--text-file=${characters}"
                --no-hinting --layout-features= --drop-tables+=GSUB,GPOS,GDEF,BASE,VORG,vhea,vmtx
                "--output-file=${font}"
        DEPENDS "${characters}" "${collection}"
        COMMENT "Cutting the font ${weight}" VERBATIM)
    list(APPEND font_files "${font}")
endforeach()

foreach(package fonts-noto-cjk fonts-noto-color-emoji timgm6mb-soundfont)
    set(copyright "/usr/share/doc/${package}/copyright")
    set(licence "${BAKED}/licences/${package}.txt")
    add_custom_command(OUTPUT "${licence}"
        COMMAND "${CMAKE_COMMAND}" -E copy "${copyright}" "${licence}"
        DEPENDS "${copyright}"
        COMMENT "Copying the licence of ${package}" VERBATIM)
    list(APPEND font_files "${licence}")
endforeach()

add_custom_target(fonts DEPENDS ${font_files})
add_dependencies(assets fonts)
