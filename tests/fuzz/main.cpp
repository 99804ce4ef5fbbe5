// libFuzzer's entry points. FUZZ_TARGET names the target.

#include <sanitizer/lsan_interface.h>

#include <cstdlib>

#include "engine/text/FontFiles.h"
#include "fuzz/FuzzTarget.h"

namespace {
// Never destroyed: libFuzzer leaves through exit(), when the statics that the engine needs may be gone.
FuzzTarget* target = nullptr;

// The font library finds some of its blocks by offsets, so they look lost for as long as it is open.
void OpenFonts() {
  const __lsan::ScopedDisabler unwatched;
  FontFiles::Shared();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  const char* name = std::getenv("FUZZ_TARGET");
  const auto found = FuzzTarget::All().find(name ? name : "");
  if (found == FuzzTarget::All().end()) {
    fmt::print(stderr, "Set FUZZ_TARGET to one of:\n");
    for (const auto& known : FuzzTarget::All()) fmt::print(stderr, "  {}\n", known.first);
    std::exit(EXIT_FAILURE);
  }
  OpenFonts();
  target = found->second().release();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  target->Try({reinterpret_cast<const char*>(data), size});
  return 0;
}
