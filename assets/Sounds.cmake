# Bakes the scores and recipes in sounds/ into Sounds/<name>.ogg.

set(bake_sound "${PROJECT_SOURCE_DIR}/tools/bake/bake-sound")
set(sound_files)

function(add_sound source loudness seconds)
    cmake_path(GET source STEM name)
    set(input "${CMAKE_CURRENT_SOURCE_DIR}/sounds/${source}")
    set(output "${BAKED}/Sounds/${name}.ogg")
    add_custom_command(OUTPUT "${output}"
        COMMAND "${bake_sound}" "${input}" "${output}" ${loudness} ${seconds}
        DEPENDS "${bake_sound}" "${input}"
        COMMENT "Baking the sound ${name}" VERBATIM)
    set(sound_files ${sound_files} "${output}" PARENT_SCOPE)
endfunction()

# The more often an effect is heard, the softer it is. All are short, as only five can play at once.
#         source                dB   seconds
add_sound(BG1.abc               -18  loop)
add_sound(BG2.abc               -18  loop)
add_sound(BG3.abc               -18  loop)
add_sound(Alarm.abc             -13  1.2)
add_sound(DefaultButton.sox     -11  0.09)
add_sound(Alert.abc             -13  0.45)
add_sound(chest.abc             -11  0.4)
add_sound(Pop.sox               -10  0.19)
add_sound(skill.abc             -9   1.1)
add_sound(purchase.abc          -10  0.65)
add_sound(receive.abc           -9   0.9)
add_sound(pengzhuang.sox        -15  0.05)
add_sound(jiangli.abc           -11  0.65)
add_sound(PromptGem.abc         -12  0.7)
add_sound(PromptSkillStone.abc  -13  0.85)

add_custom_target(sounds DEPENDS ${sound_files})
add_dependencies(assets sounds)
