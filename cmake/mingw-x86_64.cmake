# Cross build for 64-bit Windows: runs the end-to-end tests under 64-bit Wine
# on machines that cannot run 32-bit code.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
