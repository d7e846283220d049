# Run by CPack on its staging folder just before it packs it (CPACK_PRE_BUILD_SCRIPTS): strips every
# program as Debian's own packaging does, dropping the symbols and the compiler's notes, which
# nobody running the game needs.
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file IN LISTS staged)
  if(IS_SYMLINK "${file}")
    continue()
  endif()
  file(READ "${file}" magic LIMIT 4 HEX)
  if(NOT magic STREQUAL "7f454c46")  # "\x7fELF"
    continue()
  endif()
  execute_process(
    COMMAND "${CPACK_NEVIRA_STRIP}" --remove-section=.comment --remove-section=.note --strip-unneeded "${file}"
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cannot strip ${file}")
  endif()
  message(STATUS "stripped ${file}")
endforeach()
