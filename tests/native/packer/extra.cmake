# The packer's tests drive its command line in-process.
target_link_libraries(native_packer_tests PRIVATE setuppack_lib)

# Onto a full disk: mounts a small tmpfs, so it needs root; a test of its own, by name.
add_executable(native_packer_full_disk_tests ${CMAKE_CURRENT_LIST_DIR}/full_disk/full_disk_test.cpp)
target_include_directories(native_packer_full_disk_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/native
                           ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(native_packer_full_disk_tests PRIVATE setuppack_lib GTest::gtest_main)
add_test(NAME native_packer_full_disk_needs_root COMMAND native_packer_full_disk_tests)
