# The Windows builds pack their sample installers with the packer that the
# native preset builds for this (Linux) machine, named by SETUPPACK (the win32
# and win64 presets name it): built once, by that preset. Missing or older
# than its sources, it stops the build with the command that builds it.
set(SETUPPACK "" CACHE FILEPATH "The packer built for this machine: the native preset's tools/setuppack/setuppack")
set(native_packer_hint "build it first: cmake --preset native && cmake --build --preset native --target setuppack")
if(NOT SETUPPACK)
  message(FATAL_ERROR "SETUPPACK names no packer (the win32 and win64 presets name the native preset's); ${native_packer_hint}")
elseif(NOT EXISTS ${SETUPPACK})
  message(FATAL_ERROR "no native packer at ${SETUPPACK}: ${native_packer_hint}")
endif()
add_custom_target(native_packer
  COMMAND ${CMAKE_COMMAND} -DSETUPPACK=${SETUPPACK} -DROOT=${PROJECT_SOURCE_DIR} "-DHINT=${native_packer_hint}"
          -P ${CMAKE_CURRENT_LIST_DIR}/CheckNativePacker.cmake
  COMMENT "Checking the native packer"
  VERBATIM)
