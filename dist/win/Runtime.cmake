# The Windows program's folder: zorvanta.exe with every DLL and plug-in it loads and the
# licences that come with them, so that it runs on a machine with nothing else installed.
# ZORVANTA_WINDOWS_DEPENDENCIES is the prefix of the Windows builds of Qt, QCustomPlot and
# giflib (scripts/package-windows.sh makes it).
set(ZORVANTA_WINDOWS_DEPENDENCIES "" CACHE PATH "Prefix of the Windows builds of Qt, QCustomPlot and giflib")
if(NOT ZORVANTA_WINDOWS_DEPENDENCIES)
  return()
endif()
set(deps ${ZORVANTA_WINDOWS_DEPENDENCIES})

install(FILES
  ${deps}/bin/Qt6Core.dll ${deps}/bin/Qt6Gui.dll ${deps}/bin/Qt6Widgets.dll ${deps}/bin/Qt6PrintSupport.dll
  ${deps}/bin/libQCustomPlotQt6.dll ${deps}/bin/libgif-7.dll
  DESTINATION .)
install(FILES ${deps}/plugins/platforms/qwindows.dll DESTINATION platforms)
install(FILES ${deps}/plugins/styles/qwindowsvistastyle.dll DESTINATION styles)
install(FILES
  ${deps}/plugins/imageformats/qjpeg.dll ${deps}/plugins/imageformats/qgif.dll
  ${deps}/plugins/imageformats/qtiff.dll ${deps}/plugins/imageformats/qico.dll
  DESTINATION imageformats)

# The compiler's own runtime.
foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "The compiler does not know where ${runtime} is (it said '${path}')")
  endif()
  install(FILES ${path} DESTINATION .)
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION licenses RENAME Zorvanta-GPL-3.0.txt)
install(DIRECTORY ${deps}/share/licenses/ DESTINATION licenses)
