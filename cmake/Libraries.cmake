# The Debian libraries that the engine stands on.

find_package(PkgConfig REQUIRED)
pkg_check_modules(system REQUIRED
  sdl2 SDL2_image glesv2 imgui stb
  freetype2 harfbuzz fontconfig icu-uc icu-i18n
  sndfile libmpg123 soundtouch kissfft-float
  fmt spdlog libcurl libcrypto sqlite3 libzip)

add_library(engine_libraries INTERFACE)
target_include_directories(engine_libraries SYSTEM INTERFACE ${system_INCLUDE_DIRS})
target_link_libraries(engine_libraries INTERFACE ${system_LINK_LIBRARIES})
target_link_options(engine_libraries INTERFACE LINKER:--as-needed)
target_compile_definitions(engine_libraries INTERFACE
  SPDLOG_COMPILED_LIB SPDLOG_SHARED_LIB SPDLOG_FMT_EXTERNAL kiss_fft_scalar=float)
