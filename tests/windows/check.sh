#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tests the Windows build of scripts/package-windows under Wine: the
# cross-built QtTest suite, then the portable zip (with an export from the
# command line, read back here) and the installer on a
# virtual display, in fresh prefixes that see none of this machine's fonts,
# with the Windows decimal symbol set to ".", "," and "/". Screenshots go to
# build-windows/artefacts/.
source "$(dirname "$0")/../../scripts/lib/common.sh"
source "$root/scripts/lib/windows_qt.sh"
source "$root/scripts/lib/wine.sh"
source "$root/scripts/lib/checks.sh"
source "$root/scripts/lib/main_window_layout.sh"

ensure_packages "${wine_packages[@]}" poppler-utils python3-openpyxl
build="$root/build-windows"
qt=$(windows_qt_prefix)
version=$(project_version "$build")
zip_file="$build/Morvalen-$version-windows-x86_64.zip"
installer="$build/Morvalen-$version-setup.exe"
artefacts="$build/artefacts"
mkdir -p "$artefacts"

work=$(mktemp -d)
xvfb=""
prefixes=()
cleanup() {
  report_if_ended_early windows
  for prefix in "${prefixes[@]}"; do end_wine "$prefix"; done
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The QtTest suite, run by CTest through tests/windows/wine-run. Wine keeps
# the QT_* variables of Linux from Windows programs, so the prefix's own user
# environment names the headless platform: "minimal" with fonts, as the
# Windows Qt here has no "offscreen" (that needs FreeType).
export WINEPREFIX="$work/tests"
prefixes+=("$WINEPREFIX")
new_wine_prefix "$WINEPREFIX"
wine reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /t REG_SZ /d minimal:enable_fonts /f >/dev/null 2>&1
wineserver --wait
use_windows_libraries "$qt"
check "the test suite passes under Wine" ctest --test-dir "$build" --output-on-failure
end_wine "$WINEPREFIX"
unset WINEPATH

# From here on Wine sees no font of this machine, as on a Windows without
# them: the program must bring its own.
cat >"$work/fonts.conf" <<XML
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><cachedir>$work/fontconfig-cache</cachedir></fontconfig>
XML
export FONTCONFIG_FILE="$work/fonts.conf"
start_xvfb 300 1024x768x24

# click WINDOW CONTROL: a click inside the control.
click() {
  # shellcheck disable=SC2086 # the point is two numbers
  xdotool mousemove --window "$1" ${point_in[$2]} click 1
}

# copy_field WINDOW CONTROL: the field's text, through the clipboard.
copy_field() {
  click "$1" "$2" &&
    xdotool key --delay 50 ctrl+a ctrl+c &&
    sleep 0.5 &&
    xclip -o -selection clipboard 2>/dev/null
}

# design_by_hand WINDOW AREA: picks four T12 in group 1 with the mouse and
# keys, types AREA and presses Enter. Fails as soon as a step fails.
design_by_hand() {
  local window=$1 area=$2
  sleep 1 &&
    click "$window" List1 && xdotool key --delay 50 Home Down Down Down Down &&
    click "$window" List3 && xdotool key --delay 50 Home Down Down Down Down &&
    click "$window" Text10 && xdotool key --delay 50 ctrl+a &&
    xdotool type --delay 50 "$area" &&
    xdotool key --delay 50 Return &&
    sleep 1
}

# use_program EXE NAME AREA TOTAL: starts the program and designs by hand with
# AREA; then the area line must show TOTAL and the verdict line the approval.
# Saves NAME.png. A window that does not open, or a step that fails, fails
# the checks that follow it.
use_program() {
  local exe=$1 name=$2 area=$3 total=$4 window area_line="" verdict=""
  wine "$exe" >/dev/null 2>&1 &
  # xdotool's search ends on an X error when a window it is reading closes
  # meanwhile (one of Wine's own): look again.
  for _ in 1 2 3; do
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Morvalen$' 2>/dev/null |
      head -1) || true
    [ -z "$window" ] || break
  done
  check "$name: the window opens" test -n "$window"
  if [ -n "$window" ] && design_by_hand "$window" "$area"; then
    import -window root "$artefacts/$name.png" || true
    area_line=$(copy_field "$window" Text1) || true
    verdict=$(copy_field "$window" Text12) || true
  fi
  check "$name: area line shows $total" test "$area_line" = "    As =$total  cm2                       سطح مقطع کل "
  check "$name: verdict is approval" test "$verdict" = " ميلگرد انتخابي مورد تاييد است "
  end_wine "$WINEPREFIX"
}

# set_decimal MARK: the Windows decimal symbol of the prefix's user.
set_decimal() {
  wine reg add 'HKCU\Control Panel\International' /v sDecimal /t REG_SZ /d "$1" /f >/dev/null 2>&1
  wineserver --wait
}

# The portable folder, run from where it was unpacked.
export WINEPREFIX="$work/portable"
prefixes+=("$WINEPREFIX")
new_wine_prefix "$WINEPREFIX"
unzip -q "$zip_file" -d "$WINEPREFIX/drive_c"
portable="$WINEPREFIX/drive_c/Morvalen-$version-windows-x86_64/morvalen.exe"
set_decimal "."
use_program "$portable" portable 4.5 4.522

# The export from the command line, read back here: a PDF with the rows in
# the program's own faces, and a workbook with numbers in a right-to-left
# sheet; a missing input fails and leaves nothing.
drive="$WINEPREFIX/drive_c"
printf 'نام\tAs\r\nتیر ۱\t4.5\r\nB2\tx\r\n' >"$drive/floor.txt"
check "export: a PDF is written" wine "$portable" --export 'C:\floor.pdf' 'C:\floor.txt'
check "export: a workbook is written" wine "$portable" --export 'C:\floor.xlsx' 'C:\floor.txt'
check "export: the PDF holds the rows" grep -q B2 <<<"$(pdftotext "$drive/floor.pdf" - 2>/dev/null)"
# Windows' font engine names the faces without the hyphen.
check "export: the PDF embeds the program's faces" \
  grep -q 'NotoSansArabicUI-\?Regular .* yes' <<<"$(pdffonts "$drive/floor.pdf" 2>/dev/null)"
check "export: the workbook reads back" /usr/bin/python3 -c '
import sys, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1]).active
assert sheet.sheet_view.rightToLeft and sheet["C2"].value == 4.5 and sheet["B2"].value == "تیر ۱"
' "$drive/floor.xlsx"
cp "$drive/floor.pdf" "$drive/floor.xlsx" "$artefacts/" 2>/dev/null || true
check "export: a missing input fails" sh -c '! wine "$1" --export "C:\\gone.pdf" "C:\\gone.txt"' sh "$portable"
check "export: and leaves no output" test ! -e "$drive/gone.pdf"
end_wine "$WINEPREFIX"
set_decimal ","
use_program "$portable" decimal-comma 4,5 4,522
set_decimal "/"
use_program "$portable" decimal-slash 4/5 4/522

# The installer, silent and per user; the installed program; the uninstaller.
export WINEPREFIX="$work/installed"
prefixes+=("$WINEPREFIX")
new_wine_prefix "$WINEPREFIX"
wine "$installer" /S
wineserver --wait
installed=$(find "$WINEPREFIX/drive_c/users" -path '*/AppData/Local/Programs/Morvalen/morvalen.exe' | head -1)
shortcut=$(find "$WINEPREFIX/drive_c/users" -name 'Morvalen - مورولن.lnk' | head -1)
check "installer puts the program in the user's programs" test -n "$installed"
check "installer adds the Start-menu entry" test -n "$shortcut"
check "installer registers the uninstaller" \
  wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Morvalen' /v QuietUninstallString
check "installer gives .morvalen files to the program" \
  test "$(wine reg query 'HKCU\Software\Classes\.morvalen' /ve 2>/dev/null | grep -c Morvalen.Sections)" = 1
check "installer opens them with the program" \
  grep -q 'morvalen.exe" "%1"' <<<"$(wine reg query 'HKCU\Software\Classes\Morvalen.Sections\shell\open\command' /ve 2>/dev/null)"
if [ -n "$installed" ]; then
  set_decimal "."
  use_program "$installed" installed 4.5 4.522
  wine "$(dirname "$installed")/Uninstall.exe" /S
  sleep 2
  wineserver --wait
  check "uninstaller removes the program" test ! -e "$(dirname "$installed")"
  check "uninstaller removes the Start-menu entry" test ! -e "$shortcut"
  check "uninstaller removes the file type" \
    sh -c "! wine reg query 'HKCU\\Software\\Classes\\Morvalen.Sections' >/dev/null 2>&1"
fi

report windows
