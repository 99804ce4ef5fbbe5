// libFuzzer's entry points. FUZZ_TARGET names the target.

#include <cstdlib>

#include "fuzz/FuzzTarget.h"

namespace {
// Never destroyed: libFuzzer leaves through exit(), when the statics that the engine needs may be gone.
FuzzTarget* target = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  const char* name = std::getenv("FUZZ_TARGET");
  const auto found = FuzzTarget::All().find(name ? name : "");
  if (found == FuzzTarget::All().end()) {
    fmt::print(stderr, "Set FUZZ_TARGET to one of:\n");
    for (const auto& known : FuzzTarget::All()) fmt::print(stderr, "  {}\n", known.first);
    std::exit(EXIT_FAILURE);
  }
  target = found->second().release();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  target->Try({reinterpret_cast<const char*>(data), size});
  return 0;
}
