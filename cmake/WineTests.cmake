# Windows tests run under Wine in throwaway prefixes inside the build tree, as
# an unprivileged user, each prefix on a private Xvfb display of its own. The
# tests of one prefix run one at a time (they share its registry, files and
# display); the prefixes run beside each other (ctest -j). A fixture test makes
# each prefix before its first test; another ends only that prefix's wineserver.

# add_wine_prefix(FIXTURE STATE_DIR [DPI]): the prefix in STATE_DIR, made by the
# test FIXTURE_prefix_setup, and FIXTURE-run.sh, which runs a program in it.
function(add_wine_prefix fixture state_dir)
  add_test(NAME ${fixture}_prefix_setup
           COMMAND ${PROJECT_SOURCE_DIR}/scripts/wine-prefix.sh setup ${state_dir} ${ARGN})
  set_tests_properties(${fixture}_prefix_setup PROPERTIES FIXTURES_SETUP ${fixture} TIMEOUT 300)
  add_test(NAME ${fixture}_prefix_cleanup
           COMMAND ${PROJECT_SOURCE_DIR}/scripts/wine-prefix.sh cleanup ${state_dir})
  set_tests_properties(${fixture}_prefix_cleanup PROPERTIES FIXTURES_CLEANUP ${fixture})
  set(WINE_STATE_DIR ${state_dir})
  configure_file(${PROJECT_SOURCE_DIR}/scripts/wine-run.sh.in ${CMAKE_BINARY_DIR}/${fixture}-run.sh
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                  WORLD_READ WORLD_EXECUTE @ONLY)
endfunction()

# use_wine_prefix(FIXTURE): the tests added after it in this folder run in that
# prefix: WINE_FIXTURE, WINE_STATE_DIR and WINE_RUN (its run script) name it.
macro(use_wine_prefix fixture)
  set(WINE_FIXTURE ${fixture})
  set(WINE_STATE_DIR ${WINE_STATE_DIR_${fixture}})
  set(WINE_RUN ${CMAKE_BINARY_DIR}/${fixture}-run.sh)
endmacro()

# wine_test_properties(TEST...): runs the tests in the current prefix, under the
# ANSI code page WINE_CODE_PAGE names (scripts/wine-exec.sh; 1252 when unset).
function(wine_test_properties)
  set_tests_properties(${ARGN} PROPERTIES FIXTURES_REQUIRED ${WINE_FIXTURE} RESOURCE_LOCK ${WINE_FIXTURE})
  if(WINE_CODE_PAGE)
    set_tests_properties(${ARGN} PROPERTIES ENVIRONMENT WINE_CODE_PAGE=${WINE_CODE_PAGE})
  endif()
endfunction()

# add_wine_test(NAME target [args...]): runs a Windows test program in the current prefix.
function(add_wine_test name target)
  add_test(NAME ${name} COMMAND ${WINE_RUN} $<TARGET_FILE:${target}> ${ARGN})
  wine_test_properties(${name})
  set_tests_properties(${name} PROPERTIES TIMEOUT 600)
endfunction()

# The Windows tests' prefix, and the end-to-end tests' two (their scenarios are
# the longest): three runs of tests that share nothing.
set(WINE_STATE_DIR_wine ${CMAKE_BINARY_DIR}/wine)
set(WINE_STATE_DIR_wine_e2e ${CMAKE_BINARY_DIR}/wine-e2e)
set(WINE_STATE_DIR_wine_e2e2 ${CMAKE_BINARY_DIR}/wine-e2e2)
foreach(fixture wine wine_e2e wine_e2e2)
  add_wine_prefix(${fixture} ${WINE_STATE_DIR_${fixture}})
endforeach()
use_wine_prefix(wine)
# A Windows program of this build that a command runs as a target runs in the Windows tests' prefix.
set(CMAKE_CROSSCOMPILING_EMULATOR ${WINE_RUN})
