# Generates the master-data arrays from masterdata/data/stammdaten.txt at build time.
# Included by the top-level CMakeLists.txt; appends the generated source to
# PRUVO_GENERATED_SOURCES.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(PRUVO_STAMMDATEN_TXT ${CMAKE_SOURCE_DIR}/masterdata/data/stammdaten.txt)
set(PRUVO_STAMMDATEN_PY ${CMAKE_SOURCE_DIR}/masterdata/data/erzeuge_stammdaten.py)
set(PRUVO_STAMMDATEN_CPP ${CMAKE_BINARY_DIR}/generated/masterdata/StammdatenDaten.cpp)
set(PRUVO_JAHRE_H ${CMAKE_SOURCE_DIR}/primitives/Veranlagungsjahre.h)

# The years of the master data are the registered years, read from their one statement.
foreach(grenze ERSTES LETZTES)
  file(STRINGS ${PRUVO_JAHRE_H} zeile
       REGEX "^constexpr int ${grenze}_REGISTRIERTES_JAHR = [0-9]+;$")
  if(NOT zeile MATCHES "^constexpr int ${grenze}_REGISTRIERTES_JAHR = ([0-9]+)")
    message(FATAL_ERROR "${PRUVO_JAHRE_H}: no ${grenze}_REGISTRIERTES_JAHR = <year>;")
  endif()
  set(PRUVO_${grenze}_JAHR ${CMAKE_MATCH_1})
endforeach()
# Configure anew when the years change.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PRUVO_JAHRE_H})

add_custom_command(
  OUTPUT ${PRUVO_STAMMDATEN_CPP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated/masterdata
  COMMAND Python3::Interpreter ${PRUVO_STAMMDATEN_PY} ${PRUVO_STAMMDATEN_TXT} ${PRUVO_STAMMDATEN_CPP}
          ${PRUVO_ERSTES_JAHR} ${PRUVO_LETZTES_JAHR}
  DEPENDS ${PRUVO_STAMMDATEN_TXT} ${PRUVO_STAMMDATEN_PY} ${PRUVO_JAHRE_H}
  COMMENT "Generating the master-data tables"
  VERBATIM)

list(APPEND PRUVO_GENERATED_SOURCES ${PRUVO_STAMMDATEN_CPP})
