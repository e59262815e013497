# cmake -DSETUPPACK=<packer> -DROOT=<checkout> -DHINT=<what to run> -P CheckNativePacker.cmake
# Fails when the native packer is missing or older than a portable source it is built from.
if(NOT EXISTS ${SETUPPACK})
  message(FATAL_ERROR "no native packer at ${SETUPPACK}: ${HINT}")
endif()
file(GLOB_RECURSE sources ${ROOT}/src/*.cpp ${ROOT}/src/*.h ${ROOT}/tools/*.cpp ${ROOT}/tools/*.h)
foreach(source IN LISTS sources)
  if(NOT source MATCHES "_win32\\.(cpp|h)$" AND NOT ${SETUPPACK} IS_NEWER_THAN ${source})
    message(FATAL_ERROR "the native packer ${SETUPPACK} is older than ${source}: ${HINT}")
  endif()
endforeach()
