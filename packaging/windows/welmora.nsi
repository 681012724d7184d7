; SPDX-FileCopyrightText: 2026 The Welmora developers
; SPDX-License-Identifier: GPL-3.0-or-later

; The Windows installer: Welmora for all users under Program Files, a
; Start-menu shortcut, and an uninstaller registered in "Programs and
; Features". /S installs (and the uninstaller uninstalls) silently.
;
; It speaks Polish, Ukrainian or English, chosen without asking by the
; user's Windows display language (Polish where it is none of the three);
; the uninstaller speaks the language the program was installed in.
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
!define POLICY_KEY "Software\Policies\Welmora"
; The installer's language (a LANGID) beside its uninstall entry, for the
; uninstaller.
!define LANGUAGE_VALUE "Installer Language"
; The Start-menu shortcut's name in each language.
!define SHORTCUT_PL "Welmora - dodawanie dla dzieci"
!define SHORTCUT_UK "Welmora - додавання для дітей"
!define SHORTCUT_EN "Welmora - addition for children"

; Every language's shortcut: one left by an installation in another
; language goes too.
!macro DeleteShortcuts
    Delete "$SMPROGRAMS\${SHORTCUT_PL}.lnk"
    Delete "$SMPROGRAMS\${SHORTCUT_UK}.lnk"
    Delete "$SMPROGRAMS\${SHORTCUT_EN}.lnk"
!macroend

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
; The first language is the one for a Windows in none of them.
!insertmacro MUI_LANGUAGE "Polish"
!insertmacro MUI_LANGUAGE "Ukrainian"
!insertmacro MUI_LANGUAGE "English"

LangString SHORTCUT ${LANG_POLISH} "${SHORTCUT_PL}"
LangString SHORTCUT ${LANG_UKRAINIAN} "${SHORTCUT_UK}"
LangString SHORTCUT ${LANG_ENGLISH} "${SHORTCUT_EN}"

Function .onInit
    SetRegView 64
    SetShellVarContext all
FunctionEnd

Function un.onInit
    SetRegView 64
    SetShellVarContext all
    ; Kept by the installer; an entry without it (written by an older,
    ; Polish-only installer) leaves the choice to the display language.
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "${LANGUAGE_VALUE}"
    ${If} $0 != ""
        StrCpy $LANGUAGE $0
    ${EndIf}
FunctionEnd

Section "Welmora"
    SetOutPath "$INSTDIR"
    File "/oname=welmora.exe" "${EXE}"
    File "/oname=LICENSE.txt" "${LICENSE}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    !insertmacro DeleteShortcuts
    CreateShortCut "$SMPROGRAMS\$(SHORTCUT).lnk" "$INSTDIR\welmora.exe"

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Welmora"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Welmora"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\welmora.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegStr HKLM "${UNINSTALL_KEY}" "${LANGUAGE_VALUE}" "$LANGUAGE"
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
    ; Feedback on the screen as well as in sound (a room without loudspeakers).
    !insertmacro PolicyFromCommandLine FEEDBACK ShowFeedback
    ; The program's language for every user (pl, uk, en), whatever the
    ; installer spoke.
    !insertmacro PolicyFromCommandLine LANGUAGE Language
    !insertmacro PolicyFromCommandLine LOCKED Locked
SectionEnd

Section "Uninstall"
    Delete "$INSTDIR\welmora.exe"
    Delete "$INSTDIR\LICENSE.txt"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    !insertmacro DeleteShortcuts
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
    ; The computer's defaults go with the program; each user's own options
    ; (HKCU\Software\Welmora) stay, as a user's files do.
    DeleteRegKey HKLM "${POLICY_KEY}"
SectionEnd
