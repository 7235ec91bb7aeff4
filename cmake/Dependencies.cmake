# Every dependency is a Debian package installed by scripts/setup. The tests'
# and the benchmarks' libraries are looked for only when those are built, so a
# release client configures without them.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CURL REQUIRED)
# libcrypto signs the object store's requests (HMAC-SHA256).
find_package(OpenSSL REQUIRED)
find_package(Protobuf REQUIRED)
pkg_check_modules(LUA REQUIRED IMPORTED_TARGET lua5.4)
find_package(box2d REQUIRED)
find_path(ASIO_INCLUDE_DIR asio.hpp REQUIRED)
add_library(asio INTERFACE)
target_include_directories(asio INTERFACE ${ASIO_INCLUDE_DIR})
target_compile_definitions(asio INTERFACE ASIO_STANDALONE ASIO_NO_DEPRECATED)
target_link_libraries(asio INTERFACE Threads::Threads)
# The loopback HTTP server of the tools: Debian's cpp-httplib is a compiled library
# whose header must see the same feature macros, which its pkg-config module carries.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

if(BUILD_TESTING)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(GAME_BENCH)
  find_package(benchmark REQUIRED)
  # zlib's crc32 is the benchmarks' yardstick for ours.
  find_package(ZLIB REQUIRED)
endif()
