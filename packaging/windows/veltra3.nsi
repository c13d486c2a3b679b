; Per-user installer of VELTRA-3 for 64-bit Windows, built with makensis by
; scripts/package_windows.sh, which passes:
;   VERSION       the CMake project's version, e.g. 1.0.0
;   PUBLISHER     shown in Apps & features
;   ICON          the program's .ico
;   FILES         a generated .nsh with one File line per shipped file
;   UNFILES       the same files as Delete lines
;   OUTFILE       the setup .exe to write
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true

!include MUI2.nsh
!include FileFunc.nsh

!define APP "VELTRA-3"
!define EXE "veltra3.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP}"
!define SHORTCUT "$SMPROGRAMS\${APP}.lnk"

; VIProductVersion wants four numbers.
!searchparse /noerrors "${VERSION}" "" V1 "." V2 "." V3
!ifndef V3
  !error "VERSION must be MAJOR.MINOR.PATCH, got ${VERSION}"
!endif

Name "${APP}"
OutFile "${OUTFILE}"
BrandingText "${APP} ${VERSION}"
; No administrator rights: everything goes to the user's own folders and HKCU.
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\${APP}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
; The stock text speaks of system files and closing programs, which a per-user install does not touch.
!define MUI_WELCOMEPAGE_TEXT "Ця програма встановить ${APP} ${VERSION} — калькулятор для розрахунку \
електричних кіл змінного струму.$\r$\n$\r$\nПрограму буде встановлено лише для вас: права \
адміністратора не потрібні, системні папки та налаштування не змінюються.$\r$\n$\r$\n$_CLICK"
!define MUI_FINISHPAGE_RUN "$INSTDIR\${EXE}"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\README.txt"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Ukrainian"
; NSIS's Ukrainian file has Russian spellings in these (Программа, процессу, Видалить).
LangString ^ClickInstall ${LANG_UKRAINIAN} "Натисніть «Встановити», щоб почати встановлення."
LangString ^ClickUninstall ${LANG_UKRAINIAN} "Натисніть «Видалити», щоб почати видалення."
LangString ^DirText ${LANG_UKRAINIAN} "${APP} буде встановлено в цю папку. Щоб вибрати іншу, \
натисніть «Огляд...» і вкажіть потрібну. $_CLICK"

VIProductVersion "${V1}.${V2}.${V3}.0"
VIFileVersion "${V1}.${V2}.${V3}.0"
VIAddVersionKey /LANG=${LANG_UKRAINIAN} "ProductName" "${APP}"
VIAddVersionKey /LANG=${LANG_UKRAINIAN} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_UKRAINIAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_UKRAINIAN} "FileDescription" "Встановлення ${APP}"
VIAddVersionKey /LANG=${LANG_UKRAINIAN} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_UKRAINIAN} "LegalCopyright" "Ліцензія MIT"

Section
  SetOutPath "$INSTDIR"
  !include "${FILES}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortcut "${SHORTCUT}" "$INSTDIR\${EXE}" "" "$INSTDIR\${EXE}" 0 SW_SHOWNORMAL "" \
    "Калькулятор кіл змінного струму"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${APP}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${EXE},0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  ; A running program keeps its exe locked; stop before anything is half removed.
  Delete "$INSTDIR\${EXE}"
  IfFileExists "$INSTDIR\${EXE}" 0 +3
    MessageBox MB_OK|MB_ICONEXCLAMATION "Закрийте ${APP} і запустіть видалення ще раз." /SD IDOK
    Abort
  ; Only our own files: the folder may have been chosen by the user and hold other things.
  !include "${UNFILES}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "${SHORTCUT}"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
