# Copies only the SVGs that resources/symbols.json and resources/assetmarks.json name
# from node_modules into Qt resources (:/lumora/glyphs/phosphor/<name>.svg and
# :/lumora/glyphs/simple-icons/<slug>.svg), with the frame the build's probe finds for each
# (:/lumora/glyphframes.txt). Nothing from node_modules is committed.
function(lumora_add_glyph_resources target)
    set(maps ${CMAKE_SOURCE_DIR}/resources/symbols.json ${CMAKE_SOURCE_DIR}/resources/assetmarks.json)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${maps})
    set(phosphor_dir ${LUMORA_NODE_MODULES}/@phosphor-icons/core/assets/fill)
    set(simple_dir ${LUMORA_NODE_MODULES}/simple-icons/icons)
    set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/glyphs)
    set(files)
    set(names)

    foreach(map IN LISTS maps)
        file(READ ${map} json)
        foreach(section symbols marks)
            string(JSON has ERROR_VARIABLE err GET "${json}" ${section})
            if(err)
                continue()
            endif()
            string(JSON count LENGTH "${json}" ${section})
            if(count EQUAL 0)
                continue()
            endif()
            math(EXPR last "${count} - 1")
            foreach(i RANGE ${last})
                string(JSON key MEMBER "${json}" ${section} ${i})
                string(JSON type TYPE "${json}" ${section} ${key})
                set(kind "")
                if(type STREQUAL "STRING")
                    set(kind phosphor)
                    string(JSON name GET "${json}" ${section} ${key})
                else()
                    foreach(k phosphor phosphorBold circledBold simpleIcons)
                        string(JSON name ERROR_VARIABLE err GET "${json}" ${section} ${key} ${k})
                        if(NOT err)
                            set(kind ${k})
                            break()
                        endif()
                    endforeach()
                endif()
                if(kind STREQUAL "phosphor")
                    set(src ${phosphor_dir}/${name}-fill.svg)
                    set(dst ${out_dir}/phosphor/${name}.svg)
                elseif(kind STREQUAL "phosphorBold" OR kind STREQUAL "circledBold")
                    # Bare strokes (plus, xmark, three lines): the fill weight boxes them in.
                    # Circled symbols cut the same strokes out of a filled disc.
                    set(src ${LUMORA_NODE_MODULES}/@phosphor-icons/core/assets/bold/${name}-bold.svg)
                    set(dst ${out_dir}/phosphor-bold/${name}.svg)
                elseif(kind STREQUAL "simpleIcons")
                    set(src ${simple_dir}/${name}.svg)
                    set(dst ${out_dir}/simple-icons/${name}.svg)
                else()
                    continue() # monograms are drawn in code
                endif()
                if(NOT EXISTS ${src})
                    message(WARNING "glyph for \"${key}\" not found: ${src} (run scripts/setup)")
                    continue()
                endif()
                if(NOT dst IN_LIST files)
                    # Phosphor paints with currentColor; an alpha mask wants a plain opaque fill.
                    file(READ ${src} svg)
                    string(REPLACE "currentColor" "#000000" svg "${svg}")
                    file(WRITE ${dst}.tmp "${svg}")
                    file(COPY_FILE ${dst}.tmp ${dst} ONLY_IF_DIFFERENT)
                    file(REMOVE ${dst}.tmp)
                    list(APPEND files ${dst})
                    file(RELATIVE_PATH name ${out_dir} ${dst})
                    list(APPEND names ${name})
                endif()
            endforeach()
        endforeach()
    endforeach()

    # Each glyph's tight frame, probed once here rather than at every first look in the
    # app; made again only when a glyph or the tool changes.
    list(JOIN names "\n" names)
    set(list_file ${CMAKE_CURRENT_BINARY_DIR}/glyphlist.txt)
    file(WRITE ${list_file}.tmp "${names}\n")
    file(COPY_FILE ${list_file}.tmp ${list_file} ONLY_IF_DIFFERENT)
    file(REMOVE ${list_file}.tmp)
    set(frames ${CMAKE_CURRENT_BINARY_DIR}/glyphframes.txt)
    add_custom_command(OUTPUT ${frames}
        COMMAND lumora_glyphframetable ${out_dir} ${list_file} ${frames}
        DEPENDS lumora_glyphframetable ${list_file} ${files}
        COMMENT "Probing the glyphs' frames"
        VERBATIM)

    qt_add_resources(${target} "lumora_glyphs"
        PREFIX "/lumora/glyphs"
        BASE ${out_dir}
        FILES ${files})
    qt_add_resources(${target} "lumora_glyph_frames"
        PREFIX "/lumora"
        BASE ${CMAKE_CURRENT_BINARY_DIR}
        FILES ${frames})
    qt_add_resources(${target} "lumora_glyph_maps"
        PREFIX "/lumora"
        BASE ${CMAKE_SOURCE_DIR}/resources
        FILES ${maps} ${CMAKE_SOURCE_DIR}/resources/namedcolors.json)
endfunction()
