# Builds the "res" folder beside the programs, and checks the layers' includes along the way.

set(RES_DIR ${PROJECT_BINARY_DIR}/res)
set(STAMPS ${PROJECT_BINARY_DIR}/stamps)
file(MAKE_DIRECTORY ${STAMPS})
add_custom_target(content)

# add_content_step(name SCRIPT script args... INPUTS globs...): runs a script whenever one of its inputs has changed.
function(add_content_step name)
    cmake_parse_arguments(ARG "" "" "SCRIPT;INPUTS" ${ARGN})
    list(GET ARG_SCRIPT 0 script)
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${script})
        return()
    endif()
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${ARG_INPUTS})
    add_custom_command(OUTPUT ${STAMPS}/${name} DEPENDS ${script} ${inputs} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMAND Python3::Interpreter -B ${ARG_SCRIPT}
        COMMAND ${CMAKE_COMMAND} -E touch ${STAMPS}/${name}
        COMMENT "Content: ${name}")
    add_custom_target(content_${name} DEPENDS ${STAMPS}/${name})
    add_dependencies(content content_${name})
endfunction()

add_content_step(art SCRIPT art/build.py --out ${RES_DIR} INPUTS art/*.py)
add_content_step(files SCRIPT tools/ship_files.py ${RES_DIR} INPUTS res/*)
add_content_step(layers SCRIPT tools/check_layers.py INPUTS src/*.h src/*.cpp server/*.h server/*.cpp)

foreach(font Play-Regular.ttf Play-Bold.ttf wqy-microhei.ttc NotoColorEmoji.ttf)
    find_file(FONT_${font} ${font} PATHS /usr/share/fonts /usr/local/share/fonts
        PATH_SUFFIXES truetype/play truetype/wqy truetype/noto TTF wenquanyi/wqy-microhei noto-fonts-emoji REQUIRED)
    configure_file(${FONT_${font}} ${RES_DIR}/fonts/${font} COPYONLY)
endforeach()
