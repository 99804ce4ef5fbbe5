// Reads the numbers of a MIDI file from front to back, and never past the end.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Quendral::Synth::BinaryContent {

struct MidiLoadFailure : std::runtime_error {
  explicit MidiLoadFailure(const std::string& cause) : runtime_error("Midi Failed to Load! " + cause) {}
};

/// Every read throws MidiLoadFailure when the bytes do not hold it.
class MidiCursor {
 public:
  static constexpr std::uint8_t kHighBit = 0x80;

  explicit MidiCursor(std::string_view bytes) : rest_(bytes) {}

  std::size_t Remaining() const { return rest_.size(); }

  std::string_view Take(std::size_t count) {
    if (count > rest_.size()) throw MidiLoadFailure("The data ends too early");
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
  }
  std::uint8_t Byte() { return Take(1).front(); }
  std::uint8_t Peek() const { return MidiCursor(*this).Byte(); }

  /// Most significant byte first.
  std::uint32_t Number(std::size_t byteCount) {
    std::uint32_t number = 0;
    for (const std::uint8_t byte : Take(byteCount)) number = number << 8 | byte;
    return number;
  }

  /// Seven bits a byte; the high bit says that another follows.
  std::uint32_t VariableLength() {
    constexpr int kMostBytes = 4;
    std::uint32_t number = 0;
    for (int i = 0; i < kMostBytes; ++i) {
      const std::uint8_t byte = Byte();
      number = number << 7 | (byte & ~kHighBit);
      if (byte < kHighBit) return number;
    }
    throw MidiLoadFailure("Invalid Var Int");
  }

 private:
  std::string_view rest_;
};

}  // namespace Quendral::Synth::BinaryContent
