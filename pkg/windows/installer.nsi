; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer: a per-user install (no administrator rights) of the
; portable folder, a Start-menu entry and an uninstaller. /S installs and
; uninstalls silently. scripts/package-windows passes:
;   VERSION   the program's version
;   STAGE     the portable folder to install
;   OUTFILE   the installer to write
;   FILES     a file of SetOutPath and File lines for what STAGE holds, in
;             a fixed order (File /r would take the file system's)
;   REMOVE    a file of Delete and RMDir lines for what STAGE holds, so that
;             uninstalling removes exactly what was installed
; The same folder and version build the same installer: no file times are
; stored (the installed files get the time of installing).
; A 64-bit installer for a 64-bit program; it also runs where no 32-bit
; Windows layer is installed.
Target amd64-unicode
SetCompressor /SOLID lzma
SetDateSave off
RequestExecutionLevel user

!define APP "Morvalen"
!define APP_FA "مورولن"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP}"
; Sections tables (.morvalen) open in the program, for this user only.
!define FILE_TYPE "Morvalen.Sections"
!define FILE_TYPE_KEY "Software\Classes\${FILE_TYPE}"

Name "${APP} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${APP}"
InstallDirRegKey HKCU "Software\${APP}" "InstallDir"
Icon "${STAGE}\morvalen.ico"
UninstallIcon "${STAGE}\morvalen.ico"

!include "MUI2.nsh"
!define MUI_ICON "${STAGE}\morvalen.ico"
!define MUI_UNICON "${STAGE}\morvalen.ico"
!insertmacro MUI_PAGE_LICENSE "${STAGE}\licences\COPYING.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Farsi"

Section "Install"
  SetShellVarContext current
  !include "${FILES}"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  CreateShortCut "$SMPROGRAMS\${APP} - ${APP_FA}.lnk" "$INSTDIR\morvalen.exe"
  WriteRegStr HKCU "Software\${APP}" "InstallDir" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${APP} - ${APP_FA}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Morvalen developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\morvalen.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegStr HKCU "Software\Classes\.morvalen" "" "${FILE_TYPE}"
  WriteRegStr HKCU "${FILE_TYPE_KEY}" "" "${APP} sections table"
  WriteRegStr HKCU "${FILE_TYPE_KEY}\DefaultIcon" "" "$INSTDIR\morvalen.exe,0"
  WriteRegStr HKCU "${FILE_TYPE_KEY}\shell\open\command" "" '"$INSTDIR\morvalen.exe" "%1"'
  ; Explorer shows the new file type's icon at once.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\${APP} - ${APP_FA}.lnk"
  !include "${REMOVE}"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey HKCU "Software\${APP}"
  ReadRegStr $0 HKCU "Software\Classes\.morvalen" ""
  StrCmp $0 "${FILE_TYPE}" 0 +2
    DeleteRegKey HKCU "Software\Classes\.morvalen"
  DeleteRegKey HKCU "${FILE_TYPE_KEY}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
