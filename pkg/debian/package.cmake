# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/package: a Debian package of what `cmake --install` puts in place.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME morvalen)
set(CPACK_PACKAGE_VENDOR "Morvalen developers")
set(CPACK_PACKAGE_CONTACT "${MORVALEN_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "rebar design calculator for reinforced concrete sections")
set(CPACK_PACKAGE_DESCRIPTION [=[
Morvalen checks the reinforcing steel chosen for a concrete section against
the steel area the section requires. The rebar is composed from up to three
groups of one to ten pieces of one diameter (6 to 32 mm); the window shows
the area they provide, a one-line summary of the groups, and a verdict: too
little steel, approved, or uneconomical (more than 7 % excess).

Its texts are Persian; numbers are written in Latin digits.]=])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-noto-ui-core)
# Qt's own texts (the edit and scroll-bar menus) in Persian. A dependency,
# not a recommendation: without it those menus would be English in a
# Persian window, and the package is small and for every architecture.
# libxlsxwriter is loaded when a workbook is written, so the package's
# libraries do not show it: named here.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, libxlsxwriter4")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
