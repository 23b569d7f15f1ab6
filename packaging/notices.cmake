# The acknowledgements: the licence of each third-party piece the app ships or embeds,
# read from the installed packages themselves (npm's node_modules, Debian's copyright
# file of fonts-inter), so they always match what was built in. Markdown, for the app's
# document reader and for the installed copy alike.
# A licence's text as Markdown paragraphs, which wrap on a narrow screen (a code block
# would not): characters Markdown reads are escaped, a copyright file's " ." lines part
# its paragraphs, and its field lines ("Files: *") keep their own lines.
function(lumora_plain_markdown var)
    set(body "${${var}}")
    string(REGEX REPLACE "([][\\`*_<>#|])" "\\\\\\1" body "${body}")
    string(REGEX REPLACE "\n \\.\n" "\n\n" body "${body}")
    # Twice: a line that ends one match cannot begin the next.
    foreach(pass 1 2)
        string(REGEX REPLACE "(^|\n)([A-Za-z-]+: [^\n]*[^ \n])\n" "\\1\\2  \n" body "${body}")
    endforeach()
    set(${var} "${body}" PARENT_SCOPE)
endfunction()

function(lumora_write_notices out)
    set(phosphor ${LUMORA_NODE_MODULES}/@phosphor-icons/core/LICENSE)
    set(simple_licence ${LUMORA_NODE_MODULES}/simple-icons/LICENSE.md)
    set(simple_disclaimer ${LUMORA_NODE_MODULES}/simple-icons/DISCLAIMER.md)
    set(inter ${LUMORA_UI_FONT_LICENSE})
    set(text "# Acknowledgements\n\nLumora is built with these works of others. Thank you.\n\n")
    foreach(f IN ITEMS ${phosphor} ${simple_licence} ${simple_disclaimer} ${inter})
        if(NOT EXISTS ${f})
            message(WARNING "Licence file not found: ${f} (run scripts/setup); the acknowledgements lack it")
        endif()
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${f})
    endforeach()

    string(APPEND text "## Phosphor Icons\n\nThe app's symbols. MIT License.\n\n")
    if(EXISTS ${phosphor})
        file(READ ${phosphor} body)
        lumora_plain_markdown(body)
        string(APPEND text "${body}\n\n")
    endif()

    string(APPEND text "## Inter\n\nThe text typeface, by The Inter Project Authors. SIL Open Font License 1.1.\n\n")
    if(EXISTS ${inter})
        file(READ ${inter} body)
        # The stanza of the font itself; the packaging's own licence is not the font's.
        string(FIND "${body}" "\nFiles: debian/" cut)
        if(cut GREATER 0)
            string(SUBSTRING "${body}" 0 ${cut} body)
        endif()
        lumora_plain_markdown(body)
        string(APPEND text "${body}\n\n")
    endif()

    string(APPEND text "## Simple Icons\n\nThe brand marks of the icon library. CC0 1.0 Universal. "
        "The brands' marks are trademarks of their owners; their use here implies no endorsement.\n\n")
    foreach(f IN ITEMS ${simple_licence} ${simple_disclaimer})
        if(EXISTS ${f})
            file(READ ${f} body)
            # Their headings sit under this section's.
            string(REGEX REPLACE "(^|\n)#" "\\1###" body "${body}")
            string(APPEND text "${body}\n\n")
        endif()
    endforeach()
    # Rewritten only when it changed, so a configure does not rebuild the resources.
    file(WRITE ${out}.new "${text}")
    configure_file(${out}.new ${out} COPYONLY)
endfunction()
