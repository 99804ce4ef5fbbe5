// Linked into every program of a sanitizer build.

// NOLINTBEGIN(bugprone-reserved-identifier,readability-identifier-naming)
extern "C" {

// Leak reports can only name a graphics driver that is still loaded.
int dlclose(void*) { return 0; }

// The leak check guesses the bounds of a loaded library's thread storage, and crashes when it guesses wrong.
const char* __asan_default_options() {
  return "external_symbolizer_path=/usr/bin/llvm-symbolizer-16:handle_abort=1:quarantine_size_mb=64:"
         "intercept_tls_get_addr=0";
}
const char* __tsan_default_options() { return "external_symbolizer_path=/usr/bin/llvm-symbolizer-16"; }
const char* __ubsan_default_options() { return "print_stacktrace=1"; }
const char* __lsan_default_options() { return "print_suppressions=0"; }
// libsndfile loses one block when it refuses a damaged Vorbis header.
const char* __lsan_default_suppressions() {
  return "leak:libdbus\nleak:_dri.so\nleak:libEGL_mesa\nleak:vorbis_info_init\n";
}
}
// NOLINTEND(bugprone-reserved-identifier,readability-identifier-naming)
