# The game finds its content and its sounds beside the executable.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${PROJECT_BINARY_DIR}/content SYMBOLIC)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content DESTINATION share/brindlemar)

file(GLOB recipes CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/sounds/*.yaml)
file(GLOB instruments CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/sounds/instruments/*.yaml)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/sounds)
foreach(recipe IN LISTS recipes)
    cmake_path(GET recipe STEM key)
    set(sound ${PROJECT_BINARY_DIR}/sounds/${key}.wav)
    add_custom_command(OUTPUT ${sound} COMMAND brindlemar-synth ${recipe} ${sound}
        DEPENDS brindlemar-synth ${recipe} ${instruments} COMMENT "Rendering the sound ${key}")
    list(APPEND sounds ${sound})
endforeach()

# Only a game with a window plays them, and the generator crawls under the sanitizers.
if(NOT BRINDLEMAR_SANITIZE)
    add_custom_target(brindlemar-sounds ALL DEPENDS ${sounds})
    install(FILES ${sounds} DESTINATION share/brindlemar/sounds)
endif()
