# The program as an installable desktop application, and its Debian package.
#
#   cmake --install build --prefix P  puts the program in P/bin, its menu
#     entry, its icon in the hicolor theme (SVG, and PNG rendered at build
#     time), its AppStream metadata, its manual pages (English and Spanish)
#     and the package's copyright and changelog under P/share;
#   cd build && cpack -G DEB  makes zoltera_<version>_<arch>.deb from the
#     same install rules, its dependencies taken from the libraries the
#     program links.
include(GNUInstallDirs)

# One application id names the menu entry, the icon and the metadata.
set(ZOLTERA_APP_ID es.zoltera.zoltera)
set(ZOLTERA_HOMEPAGE https://zoltera.es/)
set(ZOLTERA_MAINTAINER "Equipo de ZOLTERA <soporte@zoltera.es>")
set(ZOLTERA_RELEASE_DATE 2026-12-13)
set(ZOLTERA_ICON_SIZES 16 22 24 32 48 64 128 256)
# The calculation files the program opens (shared-mime-info).
set(ZOLTERA_MIME_TYPE application/x-zoltera)

set(PACKAGING_SOURCE ${PROJECT_SOURCE_DIR}/packaging)
set(PACKAGING_BINARY ${PROJECT_BINARY_DIR}/packaging)

string(SUBSTRING ${ZOLTERA_RELEASE_DATE} 0 4 ZOLTERA_RELEASE_YEAR)
execute_process(COMMAND date -u -R -d "${ZOLTERA_RELEASE_DATE} 12:00"
  OUTPUT_VARIABLE ZOLTERA_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

set(ZOLTERA_DESKTOP_FILE ${PACKAGING_BINARY}/${ZOLTERA_APP_ID}.desktop)
set(ZOLTERA_METAINFO_FILE ${PACKAGING_BINARY}/${ZOLTERA_APP_ID}.metainfo.xml)
configure_file(${PACKAGING_SOURCE}/zoltera.desktop.in ${ZOLTERA_DESKTOP_FILE} @ONLY)
configure_file(${PACKAGING_SOURCE}/zoltera.metainfo.xml.in ${ZOLTERA_METAINFO_FILE} @ONLY)
set(ZOLTERA_MIME_FILE ${PACKAGING_BINARY}/${ZOLTERA_APP_ID}.xml)
configure_file(${PACKAGING_SOURCE}/zoltera-mime.xml.in ${ZOLTERA_MIME_FILE} @ONLY)
configure_file(${PACKAGING_SOURCE}/copyright.in ${PACKAGING_BINARY}/copyright @ONLY)

# Manual pages and changelog, compressed as Debian wants them; -n keeps the
# time stamp out, so the same sources give the same bytes.
set(COMPRESSED_FILES)
foreach(page zoltera.1 zoltera.es.1 changelog)
  configure_file(${PACKAGING_SOURCE}/${page}.in ${PACKAGING_BINARY}/${page} @ONLY)
  add_custom_command(OUTPUT ${PACKAGING_BINARY}/${page}.gz
    COMMAND gzip -9nf -k ${PACKAGING_BINARY}/${page}
    DEPENDS ${PACKAGING_BINARY}/${page}
    VERBATIM)
  list(APPEND COMPRESSED_FILES ${PACKAGING_BINARY}/${page}.gz)
endforeach()

# The icon: the window icon's SVG on a square canvas, and PNGs from it.
set(ICON_THEME ${PACKAGING_BINARY}/icons/hicolor)
set(ICON_FILES ${ICON_THEME}/scalable/apps/${ZOLTERA_APP_ID}.svg)
foreach(size ${ZOLTERA_ICON_SIZES})
  list(APPEND ICON_FILES ${ICON_THEME}/${size}x${size}/apps/${ZOLTERA_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${ICON_FILES}
  COMMAND render_pictures icon ${PROJECT_SOURCE_DIR}/assets/app_icon.svg ${PACKAGING_BINARY}/icons
          ${ZOLTERA_APP_ID} ${ZOLTERA_ICON_SIZES}
  DEPENDS render_pictures ${PROJECT_SOURCE_DIR}/assets/app_icon.svg
  COMMENT "Rendering the desktop icon"
  VERBATIM)
add_custom_target(packaging_files ALL DEPENDS ${ICON_FILES} ${COMPRESSED_FILES})

target_compile_definitions(zoltera PRIVATE ZOLTERA_APP_ID="${ZOLTERA_APP_ID}")

install(TARGETS zoltera RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${ZOLTERA_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ZOLTERA_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${ZOLTERA_MIME_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(DIRECTORY ${ICON_THEME} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${PACKAGING_BINARY}/zoltera.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PACKAGING_BINARY}/zoltera.es.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/es/man1
  RENAME zoltera.1.gz)
install(FILES ${PACKAGING_BINARY}/copyright ${PACKAGING_BINARY}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zoltera)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR ZOLTERA)
set(CPACK_PACKAGE_CONTACT ${ZOLTERA_MAINTAINER})
set(CPACK_PACKAGE_HOMEPAGE_URL ${ZOLTERA_HOMEPAGE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sizing of domestic hot water installations (Spanish)")
set(CPACK_PACKAGE_DESCRIPTION
  "ZOLTERA is a desktop tool for heating engineers. For a housing block, a hotel
or a sports centre it sizes the domestic hot water installation: the storage
volume, chosen from a series of 21 standard tanks, and the boiler power it
needs, in kW or kcal/h. The program is in Spanish.

ZOLTERA dimensiona la producción de agua caliente sanitaria (ACS) de
viviendas, hoteles y polideportivos: el volumen de acumulación y la potencia
de caldera necesarios.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ZOLTERA_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The standard buttons in Spanish; without it they are in English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
