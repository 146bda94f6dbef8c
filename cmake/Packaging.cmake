# The Debian package (scripts/package): boxwright, boxwright-cli and stbsim with the desktop
# entry, the icon and the manual pages of the two command-line programs.

# Manual pages generated from the programs' own --help, so they never drift from it.
option(BW_MAN_PAGES "Generate the manual pages with help2man" ON)
find_program(HELP2MAN help2man)
find_program(GZIP gzip)
if(BW_MAN_PAGES AND HELP2MAN AND GZIP)
  set(man_page_files)
  foreach(program boxwright-cli stbsim)
    if(program STREQUAL "boxwright-cli")
      set(summary "configure IPTV set-top boxes from scripts and line CI")
    else()
      set(summary "simulated IPTV set-top box for tests and demos")
    endif()
    set(page ${CMAKE_CURRENT_BINARY_DIR}/man/${program}.1)
    add_custom_command(OUTPUT ${page}.gz
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/man
      COMMAND ${HELP2MAN} --no-info --no-discard-stderr --section=1 "--name=${summary}"
              --version-string=${PROJECT_VERSION} --output=${page} $<TARGET_FILE:${program}>
      COMMAND ${GZIP} -9nf ${page}
      DEPENDS ${program}
      VERBATIM)
    list(APPEND man_page_files ${page}.gz)
  endforeach()
  add_custom_target(man_pages ALL DEPENDS ${man_page_files})
  install(FILES ${man_page_files} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
else()
  message(STATUS "help2man not found: no manual pages")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME boxwright)
set(CPACK_PACKAGE_VENDOR "Boxwright")
set(CPACK_PACKAGE_CONTACT "Boxwright developers <boxwright@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Configuration tool for IPTV set-top boxes")
set(CPACK_PACKAGE_DESCRIPTION "Configures IPTV set-top boxes over their TCP management service:
a desktop program with a site tool and a production tool, boxwright-cli for scripting and
line CI, and stbsim, a set-top box simulator.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_STRIP_FILES ON)
# The shared libraries the programs link (Qt, OpenSSL libcrypto, the C++ runtime) come from
# dpkg-shlibdeps; the plug-ins Qt loads at run time are named here: the SQLite driver holds the
# default key table, the platform plug-ins show the desktop program. The PostgreSQL and ODBC
# drivers serve only shared key tables.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libqt6sql6-psql, libqt6sql6-odbc")
include(CPack)
