# Windows: one program folder with both programs, the Qt DLLs and plugins the
# front end loads, Qt's Russian texts, and the mingw runtime; shipped as an
# NSIS installer (vestrel-<version>-setup.exe) and a portable zip
# (vestrel-<version>-windows-x64.zip). Included at the end of the top-level
# CMakeLists.txt instead of Packaging.cmake.

set(LUNAR_PACKAGE_NAME vestrel)

# The calculator needs nothing beside it: KERNEL32 and msvcrt only.
target_link_options(mirzel PRIVATE -static-libgcc -static-libstdc++ -static)

if(LUNAR_FRONTEND)
  # Qt's imported targets belong to frontend/: found again at this level.
  find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets PrintSupport)
  install(FILES ${LUNAR_RUNTIME_DLL_libstdc++-6.dll} ${LUNAR_RUNTIME_DLL_libgcc_s_seh-1.dll}
                ${LUNAR_RUNTIME_DLL_libwinpthread-1.dll}
          DESTINATION .)
  foreach(module Core Gui Widgets PrintSupport)
    if(TARGET Qt6::${module})
      install(FILES $<TARGET_FILE:Qt6::${module}> DESTINATION .)
    endif()
  endforeach()
  # The pictures are PNG, which Qt Gui reads itself: no image format plugins.
  install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
  if(TARGET Qt6::QWindowsVistaStylePlugin)
    install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
  endif()
  install(FILES ${QT6_INSTALL_PREFIX}/translations/qtbase_ru.qm DESTINATION translations)
  # Plugins and translations beside the programs, wherever the folder is.
  file(WRITE ${PROJECT_BINARY_DIR}/packaging/qt.conf
       "[Paths]\nPrefix=.\nPlugins=.\nTranslations=translations\n")
  install(FILES ${PROJECT_BINARY_DIR}/packaging/qt.conf DESTINATION .)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION . RENAME copyright.txt)
# CPack strips only what install(TARGETS) put there; Debian's mingw runtime
# DLLs carry their debugging sections.
install(CODE "
  file(GLOB_RECURSE binaries \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\")
  foreach(binary IN LISTS binaries)
    execute_process(COMMAND ${CMAKE_STRIP} --strip-unneeded \${binary})
  endforeach()")

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_NAME ${LUNAR_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "Lunar days developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "lunar days for a person and a place")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Vestrel)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_BINARY_DIR}/packaging/copyright.txt)
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright ${PROJECT_BINARY_DIR}/packaging/copyright.txt COPYONLY)
set(CPACK_STRIP_FILES ON)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
# Start menu entry: vestrel.exe as "Vestrel".
set(CPACK_PACKAGE_EXECUTABLES vestrel Vestrel)
set(CPACK_NSIS_INSTALLED_ICON_NAME vestrel.exe)
set(CPACK_NSIS_DISPLAY_NAME Vestrel)
set(CPACK_NSIS_PACKAGE_NAME Vestrel)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
# .lun files open with the front end; the uninstaller removes the type.
# Kept in files of their own: CPack's quoting of these settings would eat
# the quotes that NSIS needs.
file(WRITE ${PROJECT_BINARY_DIR}/packaging/associate.nsh [[
WriteRegStr HKCR ".lun" "" "Vestrel.Project"
WriteRegStr HKCR "Vestrel.Project" "" "Vestrel project"
WriteRegStr HKCR "Vestrel.Project\DefaultIcon" "" "$INSTDIR\vestrel.exe,0"
WriteRegStr HKCR "Vestrel.Project\shell\open\command" "" '"$INSTDIR\vestrel.exe" "%1"'
System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, i 0, i 0)'
]])
# A run that did not end normally (the front end killed, a crash) leaves its
# run-XXXXXX folder in a writable program folder; without this the program
# folder would outlive the uninstall.
file(WRITE ${PROJECT_BINARY_DIR}/packaging/dissociate.nsh [[
DeleteRegKey HKCR "Vestrel.Project"
DeleteRegKey HKCR ".lun"
System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, i 0, i 0)'
FindFirst $0 $1 "$INSTDIR\run-*"
runFolders:
  StrCmp $1 "" runFoldersDone
  RMDir /r "$INSTDIR\$1"
  FindNext $0 $1
  Goto runFolders
runFoldersDone:
FindClose $0
]])
# CPack's uninstaller removes the product's key under the vendor's but leaves
# the vendor's own key behind, empty.
file(WRITE ${PROJECT_BINARY_DIR}/packaging/uninstalled.nsh
     "Function un.onUninstSuccess\n"
     "  DeleteRegKey /ifempty SHCTX \"Software\\${CPACK_PACKAGE_VENDOR}\"\n"
     "FunctionEnd\n")
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "!include ${PROJECT_BINARY_DIR}/packaging/associate.nsh")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "!include ${PROJECT_BINARY_DIR}/packaging/dissociate.nsh")
set(CPACK_NSIS_DEFINES "!include ${PROJECT_BINARY_DIR}/packaging/uninstalled.nsh")
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/WindowsPackageNames.cmake)
include(CPack)
