# The installer's NSIS script: CMake's own template, changed so that it installs for the
# current user or for all users. CMake's template asks every user for administrator rights;
# this one runs with the user's own rights and installs:
#  - for all users, into Program Files, when started with administrator rights;
#  - for the current user, into %LOCALAPPDATA%\Programs, otherwise or when given /CurrentUser.
# The uninstaller removes a per-user installation with the user's own rights too.
# CPack looks for NSIS.template.in on CMAKE_MODULE_PATH before its own.

set(cmake_template ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in)
file(READ ${cmake_template} template)

# Replaces one piece of CMake's template, failing loudly if it is no longer there.
function(zorvanta_change_template old new)
  string(FIND "${template}" "${old}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The installer template of this CMake has no \"${old}\"; "
                        "update dist/win/InstallerTemplate.cmake")
  endif()
  string(REPLACE "${old}" "${new}" changed "${template}")
  set(template "${changed}" PARENT_SCOPE)
endfunction()

zorvanta_change_template("  RequestExecutionLevel admin\n"
"  ; The user's own rights; started as administrator it installs for all users.
  RequestExecutionLevel user
  !include \"FileFunc.nsh\"
")

zorvanta_change_template(
"    StrCpy $INSTDIR \"$DOCUMENTS\\@CPACK_PACKAGE_INSTALL_DIRECTORY@\"\n"
"    StrCpy $INSTDIR \"$LOCALAPPDATA\\Programs\\@CPACK_PACKAGE_INSTALL_DIRECTORY@\"

  ; /CurrentUser installs for this user only, even with administrator rights.
  \${GetParameters} $R0
  ClearErrors
  \${GetOptions} $R0 \"/CurrentUser\" $R1
  IfErrors 0 done
")

zorvanta_change_template("Function un.onInit\n"
"Function un.onInit
  ; A per-user installation recorded its folder under the user's own keys.
  ReadRegStr $0 HKCU \"Software\\@CPACK_PACKAGE_VENDOR@\\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@\" \"\"
  StrCmp $0 $INSTDIR done
")

# A study (.zorvanta) opens with the program, for whoever it is installed for: SHCTX is the
# current user's classes or all users', as the installation. The uninstaller takes the type
# away again, the extension only while it is still the program's.
zorvanta_change_template("@CPACK_NSIS_EXTRA_INSTALL_COMMANDS@\n"
"@CPACK_NSIS_EXTRA_INSTALL_COMMANDS@
  WriteRegStr SHCTX \"Software\\Classes\\.zorvanta\" \"\" \"Kelbrum.Zorvanta.Study\"
  WriteRegStr SHCTX \"Software\\Classes\\Kelbrum.Zorvanta.Study\" \"\" \"Zorvanta study\"
  WriteRegStr SHCTX \"Software\\Classes\\Kelbrum.Zorvanta.Study\\DefaultIcon\" \"\" \"$INSTDIR\\zorvanta.exe,0\"
  WriteRegStr SHCTX \"Software\\Classes\\Kelbrum.Zorvanta.Study\\shell\\open\\command\" \"\" '\"$INSTDIR\\zorvanta.exe\" \"%1\"'
")
zorvanta_change_template("@CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS@\n"
"@CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS@
  DeleteRegKey SHCTX \"Software\\Classes\\Kelbrum.Zorvanta.Study\"
  ReadRegStr $R9 SHCTX \"Software\\Classes\\.zorvanta\" \"\"
  StrCmp $R9 \"Kelbrum.Zorvanta.Study\" 0 +2
    DeleteRegKey SHCTX \"Software\\Classes\\.zorvanta\"
")

set(ZORVANTA_INSTALLER_TEMPLATE_DIR ${CMAKE_CURRENT_BINARY_DIR}/installer-template)
file(WRITE ${ZORVANTA_INSTALLER_TEMPLATE_DIR}/NSIS.template.in "${template}")
list(APPEND CMAKE_MODULE_PATH ${ZORVANTA_INSTALLER_TEMPLATE_DIR})
