# Third-party libraries, gathered as `engine_dependencies`: only the engine's source files see their headers.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET
  sdl2 x11 glesv2 librsvg-2.0 cairo pangocairo pugixml openal sqlite3 libsodium libcurl imgui stb)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
find_library(BOX2D box2d REQUIRED)
find_library(SQLITECPP SQLiteCpp REQUIRED)
find_library(DATE_TZ date-tz REQUIRED)

add_library(engine_dependencies INTERFACE)
target_link_libraries(engine_dependencies INTERFACE
  ${BOX2D} ${SQLITECPP} ${DATE_TZ} PkgConfig::PLATFORM Threads::Threads)
target_compile_definitions(engine_dependencies INTERFACE USE_OS_TZDB=1)
