# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows release: the portable folder that `cmake --install` stages and
# that the zip and the installer (scripts/package-windows) hold:
#   morvalen.exe, morvalen.ico          (app/CMakeLists.txt)
#   the Qt and MinGW-w64 runtime libraries the program loads
#   platforms/qwindows.dll              Qt's Windows platform plugin
#   translations/qtbase_fa.qm           Qt's own texts in Persian
#   licences/                           ours, Qt's, libxlsxwriter's and zlib's,
#                                       the fonts' and the runtime's
# Installing checks that every library the program and the plugin load is
# in the folder or is part of Windows.

install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
  DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)

# MinGW-w64's runtime, wherever the compiler finds it.
foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
    OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  file(REAL_PATH ${runtime_path} runtime_path)
  install(FILES ${runtime_path} DESTINATION .)
endforeach()

install(FILES /usr/share/qt6/translations/qtbase_fa.qm DESTINATION translations)

# debian_source(PREFIX PACKAGE): the Debian source package a cached build in
# PREFIX records, as PACKAGE_dsc (its file name) and PACKAGE_version.
function(debian_source prefix package)
  file(GLOB dsc_path ${prefix}/${package}_*.dsc)
  if(NOT dsc_path)
    message(FATAL_ERROR "${prefix} does not record its Debian source (${package}_*.dsc)")
  endif()
  get_filename_component(dsc ${dsc_path} NAME)
  file(STRINGS ${dsc_path} version REGEX "^Version: ")
  string(REGEX REPLACE "^Version: " "" version "${version}")
  set(${package}_dsc ${dsc} PARENT_SCOPE)
  set(${package}_version ${version} PARENT_SCOPE)
endfunction()

# Where the Qt libraries come from, for their licence: the cached Qt build
# records Debian's source package and the patches it applied.
debian_source(${QT6_INSTALL_PREFIX} qt6-base)
set(qt_dsc ${qt6-base_dsc})
set(qt_source_version ${qt6-base_version})
string(REGEX REPLACE "\\+.*" "" qt_version "${qt_source_version}")
file(STRINGS ${QT6_INSTALL_PREFIX}/applied-patches.txt qt_patch_list)
list(TRANSFORM qt_patch_list PREPEND "  ")
list(JOIN qt_patch_list "\n" qt_patches)
configure_file(${CMAKE_CURRENT_LIST_DIR}/Qt-SOURCE.txt.in Qt-SOURCE.txt @ONLY NEWLINE_STYLE UNIX)

# Likewise libxlsxwriter, linked in statically from its cached build.
get_filename_component(xlsxwriter_prefix ${XLSXWRITER_INCLUDE_DIR} DIRECTORY)
debian_source(${xlsxwriter_prefix} libxlsxwriter)
set(xlsxwriter_dsc ${libxlsxwriter_dsc})
set(xlsxwriter_version ${libxlsxwriter_version})
configure_file(${CMAKE_CURRENT_LIST_DIR}/libxlsxwriter-SOURCE.txt.in libxlsxwriter-SOURCE.txt
  @ONLY NEWLINE_STYLE UNIX)

install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION licences RENAME COPYING.txt)
install(FILES ${QT6_INSTALL_PREFIX}/LGPL-3.0-only.txt DESTINATION licences RENAME Qt-LGPL-3.0.txt)
install(FILES ${CMAKE_BINARY_DIR}/Qt-SOURCE.txt DESTINATION licences)
install(FILES ${xlsxwriter_prefix}/License.txt DESTINATION licences RENAME libxlsxwriter.txt)
install(FILES ${CMAKE_BINARY_DIR}/libxlsxwriter-SOURCE.txt DESTINATION licences)
install(FILES /usr/share/doc/libz-mingw-w64-dev/copyright DESTINATION licences RENAME zlib.txt)
install(FILES /usr/share/doc/fonts-noto-ui-core/copyright
  DESTINATION licences RENAME Noto-Sans-Arabic-UI-OFL-1.1.txt)
install(FILES /usr/share/doc/fonts-dejavu-core/copyright
  DESTINATION licences RENAME DejaVu-Sans.txt)
install(FILES /usr/share/doc/gcc-mingw-w64-base/copyright
  DESTINATION licences RENAME GCC-runtime-library-exception.txt)
install(FILES /usr/share/doc/mingw-w64-common/copyright
  DESTINATION licences RENAME MinGW-w64-winpthreads.txt)

# Last: strip the libraries copied in (the program is stripped by
# `cmake --install --strip`), then check that nothing the
# program or the plugin loads is missing from the folder.
install(CODE "set(strip \"${CMAKE_STRIP}\")
set(objdump \"${CMAKE_OBJDUMP}\")")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/check-runtime.cmake)
