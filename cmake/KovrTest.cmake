# kovr_add_test(<name> SOURCES ... [LIBS ...] [LOCALES C ru_RU.UTF-8] [X11])
# Builds one Qt Test executable and registers it once per locale, on the
# offscreen platform with a private runtime folder; with X11, on a real X
# server of its own (Xvfb).
function(kovr_add_test name)
  cmake_parse_arguments(T "X11" "" "SOURCES;LIBS;LOCALES" ${ARGN})
  if(NOT T_LOCALES)
    set(T_LOCALES C)
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
  foreach(locale IN LISTS T_LOCALES)
    string(REGEX REPLACE "[._].*" "" tag ${locale})
    # A runtime folder of each test's own, private as the user's is: tests that
    # start the real program in parallel must not meet in its instance guard.
    set(runtime ${CMAKE_BINARY_DIR}/test-runtime/${name}.${tag})
    file(MAKE_DIRECTORY ${runtime})
    file(CHMOD ${runtime} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    if(T_X11)
      add_test(NAME ${name}.${tag} COMMAND bash ${CMAKE_SOURCE_DIR}/tests/with-xvfb.sh $<TARGET_FILE:${name}>)
      set(platform xcb)
    else()
      add_test(NAME ${name}.${tag} COMMAND ${name})
      set(platform offscreen)
    endif()
    set_tests_properties(${name}.${tag} PROPERTIES ENVIRONMENT
      "QT_QPA_PLATFORM=${platform};XDG_RUNTIME_DIR=${runtime};LANG=${locale};LC_ALL=${locale};LANGUAGE=")
  endforeach()
endfunction()
