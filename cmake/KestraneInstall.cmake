# `cmake --install <build> --prefix <dir>` gives a working tree:
#   bin/kestrane
#   share/kestrane/                         the resources (the program finds them there)
#   share/applications/kestrane.desktop     the desktop entry
#   share/mime/packages/kestrane.xml        application/x-kestrane-lease (*.qwkv, and by content)
#   share/icons/hicolor/<size>/apps/kestrane.png
# A file manager then lists Kestrane and opens lease documents with it (once
# the desktop's MIME and desktop-entry caches are refreshed, as packaging does).
include(GNUInstallDirs)

if(TARGET kestrane)
  install(TARGETS kestrane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  # The resources as the build tree holds them, drawn pictures included; the
  # desktop files go to their own places below.
  install(DIRECTORY ${KESTRANE_BINARY_DIR}/Resources/
          DESTINATION ${CMAKE_INSTALL_DATADIR}/kestrane
          PATTERN desktop EXCLUDE)
endif()

install(FILES ${KESTRANE_SOURCE_DIR}/resources/desktop/kestrane.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${KESTRANE_SOURCE_DIR}/resources/desktop/kestrane-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME kestrane.xml)
if(TARGET kestrane_images)
  foreach(size 32 48 64 128 256)
    install(FILES ${KESTRANE_GENERATED_ICONS_DIR}/${size}x${size}/kestrane.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
endif()
