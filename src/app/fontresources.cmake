# Copies the UI font from the installed Debian package (fonts-inter, which scripts/setup
# installs) into Qt resources at :/lumora/fonts/, with its licence beside it, so the app
# draws with the same metrics on every machine. No font file is committed.
set(LUMORA_UI_FONT_DIR /usr/share/fonts/opentype/inter CACHE PATH "Folder of the Inter OTF files")
set(LUMORA_UI_FONT_LICENSE /usr/share/doc/fonts-inter/copyright CACHE FILEPATH "Licence text of the Inter font")

function(lumora_add_font_resources target)
    # The weights the screens ask for: regular, medium, semibold, bold.
    set(weights Regular Medium SemiBold Bold)
    set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/fonts)
    set(files)
    foreach(w IN LISTS weights)
        set(src ${LUMORA_UI_FONT_DIR}/Inter-${w}.otf)
        if(NOT EXISTS ${src})
            message(WARNING "UI font not found: ${src} (run scripts/setup); the app falls back to a system font")
            continue()
        endif()
        configure_file(${src} ${out_dir}/Inter-${w}.otf COPYONLY)
        list(APPEND files ${out_dir}/Inter-${w}.otf)
    endforeach()
    if(EXISTS ${LUMORA_UI_FONT_LICENSE})
        configure_file(${LUMORA_UI_FONT_LICENSE} ${out_dir}/Inter-LICENSE.txt COPYONLY)
        list(APPEND files ${out_dir}/Inter-LICENSE.txt)
    endif()
    if(files)
        qt_add_resources(${target} "lumora_fonts"
            PREFIX "/lumora/fonts"
            BASE ${out_dir}
            FILES ${files})
    endif()
endfunction()
