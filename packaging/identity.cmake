# The app's one identity on this desktop. The ID is the review link's (resources/addresses.json
# opens "appstream://<ID>"), so the desktop entry, the AppStream metainfo, the icon and the
# link can never name different apps. The theme-file MIME type is the one the theme files'
# import registers.
file(READ ${PROJECT_SOURCE_DIR}/resources/addresses.json _lumora_addresses)
string(JSON _lumora_review GET "${_lumora_addresses}" reviewPage)
if(NOT _lumora_review MATCHES "^appstream://([a-z0-9.]+)$")
    message(FATAL_ERROR "reviewPage in resources/addresses.json is not appstream://<ID>: ${_lumora_review}")
endif()
set(LUMORA_APP_ID ${CMAKE_MATCH_1})
set(LUMORA_THEME_MIME application/x-lumora-theme)
# X11's WM_CLASS class: Qt takes the application name the launch sets.
set(LUMORA_WM_CLASS Lumora)
include(GNUInstallDirs)
# The interface module's folder, relative to the prefix: private to the app, found through
# the executable's RPATH.
set(LUMORA_INSTALL_PRIVATE_LIBDIR ${CMAKE_INSTALL_LIBDIR}/lumora)
string(JSON LUMORA_SUPPORT_MAIL GET "${_lumora_addresses}" supportMail)

# Written at configure time, before the code that embeds them: the acknowledgements (the
# About screen's reader shows them, the install puts them beside the licence) and the
# desktop entry with placeholders for `lumora install-desktop` to fill with the paths of
# the build it runs from. The installed entry comes from the same template (packaging/).
set(LUMORA_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
set(LUMORA_UI_FONT_LICENSE /usr/share/doc/fonts-inter/copyright CACHE FILEPATH "Licence text of the Inter font")
include(${CMAKE_CURRENT_LIST_DIR}/notices.cmake)
lumora_write_notices(${LUMORA_GENERATED_DIR}/acknowledgements.md)
function(lumora_write_desktop_entry out exec tryexec icon)
    set(ENTRY_EXEC ${exec})
    set(ENTRY_TRYEXEC ${tryexec})
    set(ENTRY_ICON ${icon})
    configure_file(${PROJECT_SOURCE_DIR}/packaging/desktopentry.in ${out} @ONLY)
endfunction()
lumora_write_desktop_entry(${LUMORA_GENERATED_DIR}/desktopentry.in "{exec}" "{tryexec}" "{icon}")
# The theme files' and backups' MIME types, for shared-mime-info.
configure_file(${PROJECT_SOURCE_DIR}/packaging/mimetypes.xml.in ${LUMORA_GENERATED_DIR}/mimetypes.xml @ONLY)
