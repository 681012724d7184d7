; SPDX-FileCopyrightText: 2026 The Welmora developers
; SPDX-License-Identifier: GPL-3.0-or-later

; The Windows installer: Welmora for all users under Program Files, a
; Start-menu shortcut, and an uninstaller registered in "Programs and
; Features". /S installs (and the uninstaller uninstalls) silently.
;
; makensis -DVERSION=1.32 -DEXE=welmora.exe -DLICENSE=GPL-3.0-or-later.txt
;          -DOUTFILE=welmora-1.32-setup.exe welmora.nsi
;
; A school's roll-out gives the options every user of the computer starts
; with on the command line; they go to HKLM\Software\Policies\Welmora, where
; the program finds an administrator's defaults:
;   welmora-1.32-setup.exe /S /BLOCKS=6 /MAXNUMBER=6 /SHAPES=Kwadraty /LOCKED=true
; The options and the values they take are listed in the README.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "x64.nsh"
!include "LogicLib.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Welmora"
!define SHORTCUT "$SMPROGRAMS\Welmora - dodawanie dla dzieci.lnk"
!define POLICY_KEY "Software\Policies\Welmora"

; /OPTION=value on the command line, written as the policy value NAME.
!macro PolicyFromCommandLine OPTION NAME
    ClearErrors
    ${GetOptions} $R0 "/${OPTION}=" $R1
    ${IfNot} ${Errors}
        WriteRegStr HKLM "${POLICY_KEY}" "${NAME}" "$R1"
    ${EndIf}
!macroend

Name "Welmora ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Welmora"
RequestExecutionLevel admin
BrandingText "Welmora ${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Polish"

Function .onInit
    SetRegView 64
    SetShellVarContext all
FunctionEnd

Function un.onInit
    SetRegView 64
    SetShellVarContext all
FunctionEnd

Section "Welmora"
    SetOutPath "$INSTDIR"
    File "/oname=welmora.exe" "${EXE}"
    File "/oname=LICENSE.txt" "${LICENSE}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortCut "${SHORTCUT}" "$INSTDIR\welmora.exe"

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Welmora"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Welmora"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\welmora.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    IntFmt $0 "0x%08X" $0
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" "$0"

    ${GetParameters} $R0
    !insertmacro PolicyFromCommandLine BLOCKS Blocks
    !insertmacro PolicyFromCommandLine MAXNUMBER LargestNumber
    !insertmacro PolicyFromCommandLine ALLDIFFERENT AllDifferent
    !insertmacro PolicyFromCommandLine SHOWDIGITS ShowDigits
    !insertmacro PolicyFromCommandLine SOUNDEFFECT SoundEffect
    !insertmacro PolicyFromCommandLine ZERO Zero
    !insertmacro PolicyFromCommandLine TYPEANSWER TypeTheAnswer
    !insertmacro PolicyFromCommandLine TRYAGAIN TryAgain
    !insertmacro PolicyFromCommandLine REDANSWER MarkTheAnswerRed
    !insertmacro PolicyFromCommandLine ARRANGEMENT Arrangement
    !insertmacro PolicyFromCommandLine SHAPES Shapes
    !insertmacro PolicyFromCommandLine COLOUR Colour
    !insertmacro PolicyFromCommandLine REWARD Reward
    !insertmacro PolicyFromCommandLine PLUSSIGN PlusSign
    !insertmacro PolicyFromCommandLine EQUALSSIGN EqualsSign
    !insertmacro PolicyFromCommandLine LOCKED Locked
SectionEnd

Section "Uninstall"
    Delete "$INSTDIR\welmora.exe"
    Delete "$INSTDIR\LICENSE.txt"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    Delete "${SHORTCUT}"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
    ; The computer's defaults go with the program; each user's own options
    ; (HKCU\Software\Welmora) stay, as a user's files do.
    DeleteRegKey HKLM "${POLICY_KEY}"
SectionEnd
