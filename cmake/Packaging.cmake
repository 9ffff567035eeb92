# Installation beyond the two programs (desktop entry, project file type,
# icons, manual pages, package documents), the installed-layout test and the
# Debian package. Included at the end of the top-level CMakeLists.txt, after
# every target exists.

set(LUNAR_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(LUNAR_PACKAGE_NAME vestrel)
# /usr/share/doc/<package>, whatever the CMake project is called.
set(LUNAR_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/${LUNAR_PACKAGE_NAME})

# Manual pages and the changelog are shipped compressed; -n leaves name and
# time out of the header so that the package builds reproducibly.
find_program(LUNAR_GZIP gzip REQUIRED)
set(LUNAR_GZIP_DIR ${PROJECT_BINARY_DIR}/packaging)
# The manual pages carry the project's version; the changelog's newest entry
# must name it too (it is history, so it is checked, not generated).
file(STRINGS ${LUNAR_PACKAGING_DIR}/changelog LUNAR_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT LUNAR_CHANGELOG_TOP MATCHES "^${LUNAR_PACKAGE_NAME} \\(${PROJECT_VERSION}\\)")
  message(FATAL_ERROR "packaging/changelog starts with '${LUNAR_CHANGELOG_TOP}', "
                      "not version ${PROJECT_VERSION}")
endif()
set(LUNAR_GZIP_FILES)
foreach(name vestrel.1 mirzel.1 changelog)
  set(plain ${LUNAR_GZIP_DIR}/${name})
  if(EXISTS ${LUNAR_PACKAGING_DIR}/${name}.in)
    set(source ${LUNAR_GZIP_DIR}/${name}.configured)
    configure_file(${LUNAR_PACKAGING_DIR}/${name}.in ${source} @ONLY)
  else()
    set(source ${LUNAR_PACKAGING_DIR}/${name})
  endif()
  add_custom_command(
    OUTPUT ${plain}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${LUNAR_GZIP_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${plain}
    COMMAND ${LUNAR_GZIP} -9nf ${plain}
    DEPENDS ${source}
    VERBATIM)
  list(APPEND LUNAR_GZIP_FILES ${plain}.gz)
endforeach()
add_custom_target(lunar_package_documents ALL DEPENDS ${LUNAR_GZIP_FILES})

install(FILES ${LUNAR_GZIP_DIR}/mirzel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${LUNAR_PACKAGING_DIR}/copyright ${LUNAR_GZIP_DIR}/changelog.gz
        DESTINATION ${LUNAR_DOC_DIR})

if(LUNAR_FRONTEND)
  install(FILES ${LUNAR_GZIP_DIR}/vestrel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${LUNAR_PACKAGING_DIR}/vestrel.desktop
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
  install(FILES ${LUNAR_PACKAGING_DIR}/vestrel-mime.xml
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/mime/packages RENAME vestrel.xml)
  # Software centres list the program from this; its id's launchable is vestrel.desktop.
  install(FILES ${LUNAR_PACKAGING_DIR}/org.example.vestrel.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
  set(icons ${PROJECT_SOURCE_DIR}/frontend/resources)
  install(FILES ${icons}/vestrel.svg DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps)
  install(DIRECTORY ${icons}/hicolor/ DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor
          FILES_MATCHING PATTERN "vestrel.png")

endif()
if(LUNAR_FRONTEND AND LUNAR_TESTS)
  # The installed layout, run read-only (packaging/install-test.sh).
  add_executable(vestrel_install_check ${LUNAR_PACKAGING_DIR}/install_check.cpp)
  target_link_libraries(vestrel_install_check PRIVATE vestrel_model_testing)
  set_target_properties(vestrel_install_check PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/packaging)
  add_test(NAME packaging_install_test
           COMMAND sh ${LUNAR_PACKAGING_DIR}/install-test.sh ${CMAKE_COMMAND} ${PROJECT_BINARY_DIR}
                   $<TARGET_FILE:vestrel_install_check>)
  set_tests_properties(packaging_install_test PROPERTIES TIMEOUT 180)
endif()

# Debian package: cpack -G DEB in a configured build folder
# (packaging/build-deb.sh does the whole round with Debian's build flags).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${LUNAR_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Lunar days developers <lunardays@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "lunar days for a person and a place")
set(CPACK_PACKAGE_DESCRIPTION [[
Computes the beginning of every lunar day of the lunar months that follow a
birth moment, at a given place: the new moons and the moonrises, with the
Moon's place in the zodiac and, if asked, the progression dates.
vestrel is the desktop front end (Russian texts) that edits projects and
shows the result table; mirzel is the console calculator behind it.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Libraries come from dpkg-shlibdeps; what is loaded at run time by name
# (fonts, Qt's own Russian translation, the time-zone database that the birth
# zone is read from) is listed here. The city search's data is compiled in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core, qt6-translations-l10n, tzdata")
include(CPack)
