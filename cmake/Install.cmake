# Installation: `cmake --install build/release --prefix DIR` gives
#   DIR/bin/vemo-host
#   DIR/lib/libpruvo.so, libvemoutil.so, libvemobasis.so, libvemoplugin.so
#   DIR/include/vemo/      the host interface headers the plug-in is built against
#   DIR/share/doc/pruvo/   the description of the case file and of vemo-host's output, with
#                          the example cases they run in examples/ beside them
# Every RUNPATH is $ORIGIN/../lib (set in the top-level CMakeLists.txt), so the tree runs
# wherever it is copied; vemo-host finds the plug-in as lib/libpruvo.so beside its bin folder.
install(TARGETS vemo-host RUNTIME DESTINATION bin)
install(TARGETS vemoutil vemobasis vemoplugin LIBRARY DESTINATION lib)
install(TARGETS pruvo LIBRARY DESTINATION lib)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/vemo DESTINATION include)
install(FILES ${PROJECT_SOURCE_DIR}/docs/case-file.md ${PROJECT_SOURCE_DIR}/docs/output.md
  DESTINATION share/doc/pruvo)
# The pages' commands name the examples relative to the pages' own folder.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION share/doc/pruvo/examples
  FILES_MATCHING PATTERN "*.toml")
