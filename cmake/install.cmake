# Install rules (the program, its manual page, the Covox driver) and the CPack settings of the packages.
include(GNUInstallDirs)

install(TARGETS relso RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The DOS driver is data of the package's own, copied to the DOS machine or
# emulator, not run here: share/relso, where the manual pages say it is.
install(FILES ${PROJECT_SOURCE_DIR}/dos/VUNTA.COM DESTINATION ${CMAKE_INSTALL_DATADIR}/relso)

# Manual pages are installed compressed, as man(1) expects them on Debian;
# where gzip is missing the plain page serves just as well.
set(RELSO_MANUAL ${PROJECT_SOURCE_DIR}/doc/relso.1)
find_program(RELSO_GZIP gzip)
if(RELSO_GZIP)
  add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/relso.1.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${RELSO_MANUAL} ${PROJECT_BINARY_DIR}/relso.1
    COMMAND ${RELSO_GZIP} -9 -n -f ${PROJECT_BINARY_DIR}/relso.1
    DEPENDS ${RELSO_MANUAL}
    COMMENT "Compressing the manual page"
    VERBATIM)
  add_custom_target(relso_manual ALL DEPENDS ${PROJECT_BINARY_DIR}/relso.1.gz)
  install(FILES ${PROJECT_BINARY_DIR}/relso.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
else()
  install(FILES ${RELSO_MANUAL} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

# The manual as a DOS text file, for users who read it on DOS or in an emulator.
install(FILES ${PROJECT_SOURCE_DIR}/doc/KALDERIN.DOC DESTINATION ${CMAKE_INSTALL_DOCDIR})

# What Debian asks of every package: the copyright file, and the changelog
# compressed as the manual pages are; and the reason the static relso is meant
# so, for Debian's package checker.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
if(RELSO_GZIP)
  add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/changelog.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/packaging/changelog ${PROJECT_BINARY_DIR}/changelog
    COMMAND ${RELSO_GZIP} -9 -n -f ${PROJECT_BINARY_DIR}/changelog
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog
    COMMENT "Compressing the changelog"
    VERBATIM)
  add_custom_target(relso_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/changelog.gz)
  install(FILES ${PROJECT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
else()
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/changelog DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
          RENAME relso)
endif()

set(CPACK_PACKAGE_NAME relso)
set(CPACK_PACKAGE_VENDOR "relso developers")
set(CPACK_PACKAGE_CONTACT "relso developers <maintainers@relso.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "convert the PC-speaker sound of DOS programs to Covox calls")
# Debian wants the long description in lines of at most 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "relso converts a DOS program file (.EXE or .COM) so that its PC-speaker"
  "sound can go to a Covox device on the parallel port. It replaces the"
  "machine code of OUT 42h,AL, OUT 61h,AL and IN AL,61h with INT 60h, INT 61h"
  "and INT 62h, which a resident Covox driver answers, so the file keeps its"
  "size. It keeps a backup of the original and can put it back, can simulate"
  "a run, and lets a small MAK file choose which occurrences are converted."
  "Converted programs run in a DOS emulator with the Covox driver loaded;"
  "the package brings that driver, VUNTA.COM, in /usr/share/relso.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Library dependencies (libc, libstdc++) come from dpkg-shlibdeps where it is installed.
find_program(RELSO_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(RELSO_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  set(CPACK_GENERATOR DEB)
else()
  set(CPACK_GENERATOR TGZ)
endif()
include(CPack)
