# Generates the master-data arrays from masterdata/data/stammdaten.txt at build time.
# Included by the top-level CMakeLists.txt; appends the generated source to
# PRUVO_GENERATED_SOURCES.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(PRUVO_STAMMDATEN_TXT ${CMAKE_SOURCE_DIR}/masterdata/data/stammdaten.txt)
set(PRUVO_STAMMDATEN_PY ${CMAKE_SOURCE_DIR}/masterdata/data/erzeuge_stammdaten.py)
set(PRUVO_STAMMDATEN_CPP ${CMAKE_BINARY_DIR}/generated/masterdata/StammdatenDaten.cpp)

add_custom_command(
  OUTPUT ${PRUVO_STAMMDATEN_CPP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated/masterdata
  COMMAND Python3::Interpreter ${PRUVO_STAMMDATEN_PY} ${PRUVO_STAMMDATEN_TXT} ${PRUVO_STAMMDATEN_CPP}
  DEPENDS ${PRUVO_STAMMDATEN_TXT} ${PRUVO_STAMMDATEN_PY}
  COMMENT "Generating the master-data tables"
  VERBATIM)

list(APPEND PRUVO_GENERATED_SOURCES ${PRUVO_STAMMDATEN_CPP})
