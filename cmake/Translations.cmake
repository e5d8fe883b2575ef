# Each language's strings tables (translations/<Table>_<language>.ts) compiled into one
# translations/dezavovuru_<language>.qm beside the program, where the lookups find it.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

file(GLOB dz_translation_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/translations/*_*.ts")
set(dz_translation_languages "")
foreach(ts IN LISTS dz_translation_sources)
  get_filename_component(name "${ts}" NAME_WE)
  string(REGEX REPLACE "^[A-Za-z0-9]+_" "" language "${name}")
  list(APPEND dz_translation_languages "${language}")
  list(APPEND dz_translation_sources_${language} "${ts}")
endforeach()
list(REMOVE_DUPLICATES dz_translation_languages)

set(dz_translation_files "")
foreach(language IN LISTS dz_translation_languages)
  set(qm "${CMAKE_BINARY_DIR}/translations/dezavovuru_${language}.qm")
  add_custom_command(OUTPUT "${qm}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${CMAKE_BINARY_DIR}/translations"
    COMMAND Qt6::lrelease -silent ${dz_translation_sources_${language}} -qm "${qm}"
    DEPENDS ${dz_translation_sources_${language}}
    COMMENT "Compiling the ${language} translation"
    VERBATIM)
  list(APPEND dz_translation_files "${qm}")
endforeach()
add_custom_target(dz_translations ALL DEPENDS ${dz_translation_files})
set(DZ_TRANSLATIONS_DIR "${CMAKE_BINARY_DIR}/translations")
