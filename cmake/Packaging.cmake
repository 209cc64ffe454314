# Install rules and the Debian package. Everything lands below the install prefix in the usual places; the
# program finds its data and fonts relative to its own folder (../share/deadlanes), so an installed copy
# runs from anywhere, whatever the prefix.
include(GNUInstallDirs)

set(DEADLANES_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(DEADLANES_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(DEADLANES_ICON_FILES)
foreach(size IN LISTS DEADLANES_ICON_SIZES)
    list(APPEND DEADLANES_ICON_FILES ${DEADLANES_ICON_DIR}/${size}.png)
endforeach()
add_custom_command(OUTPUT ${DEADLANES_ICON_FILES}
    COMMAND deadlanes-icons ${DEADLANES_ICON_DIR} ${DEADLANES_ICON_SIZES}
    DEPENDS deadlanes-icons
    COMMENT "Drawing the application icons")
add_custom_target(deadlanes_icons ALL DEPENDS ${DEADLANES_ICON_FILES})

string(TIMESTAMP DEADLANES_RELEASE_DATE "%Y-%m-%d" UTC)
set(RELEASE_DATE ${DEADLANES_RELEASE_DATE})
configure_file(${PROJECT_SOURCE_DIR}/packaging/deadlanes.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/org.deadlanes.DeadLanes.metainfo.xml @ONLY)

install(TARGETS deadlanes RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT game)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/GameAssets/Data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/deadlanes/Data
        COMPONENT game FILES_MATCHING PATTERN "*.json")
# The interface font travels with the game, so the installed copy looks the same on any system.
foreach(font DejaVuSans.ttf DejaVuSans-Bold.ttf)
    install(FILES /usr/share/fonts/truetype/dejavu/${font} DESTINATION ${CMAKE_INSTALL_DATADIR}/deadlanes/fonts
            COMPONENT game)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/packaging/deadlanes.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        COMPONENT game)
install(FILES ${CMAKE_BINARY_DIR}/packaging/org.deadlanes.DeadLanes.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT game)
foreach(size IN LISTS DEADLANES_ICON_SIZES)
    install(FILES ${DEADLANES_ICON_DIR}/${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME deadlanes.png COMPONENT game)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/docs/screenshots/game-wave.png ${PROJECT_SOURCE_DIR}/docs/screenshots/game-menu.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/deadlanes/screenshots COMPONENT game)

set(CPACK_PACKAGE_NAME deadlanes)
set(CPACK_PACKAGE_VENDOR "The Dead Lanes developers")
set(CPACK_PACKAGE_CONTACT "The Dead Lanes developers <games@deadlanes.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Lane-defence zombie shooter")
set(CPACK_PACKAGE_DESCRIPTION
    "A single-player 3D lane-defence shooter: hold three lanes against escalating waves of ten kinds of zombies.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_COMPONENTS_ALL game)
set(CPACK_DEB_COMPONENT_INSTALL OFF)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Dependencies are what dpkg-shlibdeps finds the program linked against, not a hand-written list.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
include(CPack)
