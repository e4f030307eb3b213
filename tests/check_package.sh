#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Validates the desktop entry and metainfo, and checks that the Debian package
# built by scripts/package holds every file where desktops and Debian look for
# it, depends on Qt 6, and passes lintian.
source "$(dirname "$0")/../scripts/lib/common.sh"
source "$root/scripts/lib/checks.sh"
trap 'report_if_ended_early package' EXIT

build="$root/build-package"
ensure_packages desktop-file-utils appstream lintian shared-mime-info
app_id=org.morvalen.Morvalen
metainfo="$root/app/$app_id.metainfo.xml"

check "desktop entry validates" desktop-file-validate "$root/app/$app_id.desktop"
check "metainfo validates" appstreamcli validate --no-net "$metainfo"
# The file type, read by shared-mime-info as a desktop reads it: .morvalen files
# get the type and the program's icon.
mime=$(mktemp -d)
mkdir "$mime/packages"
cp "$root/app/$app_id.xml" "$mime/packages/"
check "file type reads cleanly" test -z "$(XDG_DATA_DIRS=$mime update-mime-database "$mime" 2>&1 |
  grep -iE 'error|warning|invalid|unknown')"
check "file type names .morvalen" grep -q 'application/x-morvalen-sections:\*\.morvalen' "$mime/globs2"
check "file type has the icon" grep -qx "application/x-morvalen-sections:$app_id" "$mime/icons"
rm -rf "$mime"

deb=$(find "$build" -maxdepth 1 -name 'morvalen_*.deb' | head -1)
if [ -z "$deb" ]; then
  check "a package in $build (run scripts/package first)" false
  report package
fi
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in \
  ./usr/bin/morvalen \
  "./usr/share/applications/$app_id.desktop" \
  "./usr/share/metainfo/$app_id.metainfo.xml" \
  "./usr/share/mime/packages/$app_id.xml" \
  "./usr/share/icons/hicolor/16x16/apps/$app_id.png" \
  "./usr/share/icons/hicolor/24x24/apps/$app_id.png" \
  "./usr/share/icons/hicolor/32x32/apps/$app_id.png" \
  "./usr/share/icons/hicolor/48x48/apps/$app_id.png" \
  "./usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
  ./usr/share/man/man1/morvalen.1.gz \
  ./usr/share/doc/morvalen/changelog.gz \
  ./usr/share/doc/morvalen/copyright; do
  check "package holds $path" grep -qxF "$path" <<<"$contents"
done

check "Depends names Qt 6 Widgets" grep -q 'libqt6widgets6' <<<"$(dpkg-deb -f "$deb" Depends)"
check "Depends names Qt's translations" grep -q 'qt6-translations-l10n' <<<"$(dpkg-deb -f "$deb" Depends)"
check "Depends names libxlsxwriter" grep -q 'libxlsxwriter4' <<<"$(dpkg-deb -f "$deb" Depends)"
# The workbook's library is loaded by the first workbook, not at every start:
# the program's libraries name Qt and not libxlsxwriter.
program=$(mktemp)
dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/bin/morvalen >"$program"
needed=$(readelf -d "$program" | grep NEEDED || true)
rm -f "$program"
check "the program links Qt 6 Widgets" grep -q 'libQt6Widgets' <<<"$needed"
check "the program does not link libxlsxwriter" test -z "$(grep -i xlsxwriter <<<"$needed")"
check "Recommends the Persian font" test "$(dpkg-deb -f "$deb" Recommends)" = fonts-noto-ui-core
newest_release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -1)
check "package version is the newest release" test "$(dpkg-deb -f "$deb" Version)" = "$newest_release"

# Errors and warnings fail, except the tags that only say the maintainer is
# still the placeholder (README, "Publishing").
placeholder_tags='bogus-mail-host|maintainer-address'
lintian_report=$(lintian --no-cfg --fail-on none "$deb")
problems=$(grep -E '^[EW]: ' <<<"$lintian_report" | grep -vE "$placeholder_tags" || true)
[ -z "$lintian_report" ] || echo "$lintian_report"
check "lintian reports no errors or warnings" test -z "$problems"

report package
