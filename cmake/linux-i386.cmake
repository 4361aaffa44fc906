# The native tree built once more for 32-bit x86 Linux: the unit tests then
# run on the data model of the program we ship (32-bit size_t and long),
# statically linked, so that qemu-i386-static can run them where this
# machine cannot. zlib comes from Debian's lib32z1-dev, libjpeg-turbo is
# built for it into the checkout's cache by scripts/setup.sh.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER gcc)
set(CMAKE_CXX_COMPILER g++)
set(CMAKE_C_FLAGS_INIT -m32)
set(CMAKE_CXX_FLAGS_INIT -m32)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-m32 -static")

set(ROTAPIX_I386_JPEG ${CMAKE_CURRENT_LIST_DIR}/../.cache/libjpeg-turbo-linux-i386)
set(JPEG_INCLUDE_DIR ${ROTAPIX_I386_JPEG}/include CACHE PATH "libjpeg-turbo for i386")
set(JPEG_LIBRARY ${ROTAPIX_I386_JPEG}/lib/libjpeg.a CACHE FILEPATH "libjpeg-turbo for i386")
set(ZLIB_INCLUDE_DIR /usr/include CACHE PATH "zlib")
set(ZLIB_LIBRARY /usr/lib32/libz.a CACHE FILEPATH "zlib for i386")
