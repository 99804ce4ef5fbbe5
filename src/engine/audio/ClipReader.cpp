/*
 * Turns encoded bytes or ready samples into readers that give interleaved float frames. OfEncoded
 * picks a decoder by the first bytes; a constructor that fails leaves `format` at its default,
 * which IsPlayable refuses, so OfEncoded hands out only readers with an open decoder. Samples are
 * taken through Read, which calls the reader's own ReadFrames and zeroes wild values. A return of
 * 0 frames means the end or a failed read.
 */
#include "engine/audio/ClipReader.h"

#include <mpg123.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>

namespace {

// Bytes in memory, read as the decoders read a file.
struct MemoryFile {
  static MemoryFile& Of(void* handle) { return *static_cast<MemoryFile*>(handle); }

  std::int64_t Size() const { return std::ssize(*bytes); }

  std::int64_t Read(void* target, std::int64_t count) {
    if (position >= Size() || count <= 0) return 0;
    const auto copied = std::int64_t(bytes->copy(static_cast<char*>(target), count, position));
    position += copied;
    return copied;
  }

  std::int64_t Seek(std::int64_t offset, int whence) {
    const std::int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? position : Size();
    if (offset < -base) return -1;
    // Stops at the end of the bytes: in 100 bytes, a seek to 500 gives 100. Limiting the offset
    // before the addition also keeps the sum from overflowing.
    position = base + std::min(offset, Size() - base);
    return position;
  }

  std::shared_ptr<const std::string> bytes;
  std::int64_t position = 0;
};

// Ogg Vorbis and WAV.
class SndfileReader final : public ClipReader {
 public:
  explicit SndfileReader(std::shared_ptr<const std::string> bytes) : file_{std::move(bytes)} {
    SF_VIRTUAL_IO io{
        .get_filelen = [](void* file) { return MemoryFile::Of(file).Size(); },
        .seek = [](sf_count_t offset, int whence,
                   void* file) { return MemoryFile::Of(file).Seek(offset, whence); },
        .read = [](void* target, sf_count_t count,
                   void* file) { return MemoryFile::Of(file).Read(target, count); },
        .tell = [](void* file) { return MemoryFile::Of(file).position; },
    };
    SF_INFO info{};
    decoder_.reset(sf_open_virtual(&io, SFM_READ, &info, &file_));
    if (decoder_) format = {info.channels, info.samplerate, info.frames};
  }

  bool Seek(std::int64_t frame) override { return sf_seek(decoder_.get(), frame, SEEK_SET) >= 0; }

 private:
  std::size_t ReadFrames(float* buffer, std::size_t frames) override {
    return std::max<sf_count_t>(sf_readf_float(decoder_.get(), buffer, sf_count_t(frames)), 0);
  }

  // Declared before the decoder, which holds its address: so it is destroyed after it, and the
  // reader must not be moved.
  MemoryFile file_;
  std::unique_ptr<SNDFILE, decltype(&sf_close)> decoder_{nullptr, sf_close};
};

// libsndfile cuts some MP3 files short, so they have a decoder of their own.
class Mp3Reader final : public ClipReader {
 public:
  explicit Mp3Reader(std::shared_ptr<const std::string> bytes) : file_{std::move(bytes)} {
    mpg123_handle* decoder = decoder_.get();
    if (!decoder) return;
    mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_FORCE_FLOAT | MPG123_SKIP_ID3V2, 0);
    mpg123_replace_reader_handle(
        decoder,
        [](void* file, void* target, std::size_t count) {
          return MemoryFile::Of(file).Read(target, std::int64_t(count));
        },
        [](void* file, off_t offset, int whence) { return MemoryFile::Of(file).Seek(offset, whence); },
        nullptr);

    long rate = 0;
    int channels = 0, encoding = 0;
    if (mpg123_open_handle(decoder, &file_) != MPG123_OK) return;
    if (mpg123_getformat(decoder, &rate, &channels, &encoding) != MPG123_OK) return;
    // One format from end to end, even where files were joined.
    mpg123_format_none(decoder);
    mpg123_format(decoder, rate, channels, MPG123_ENC_FLOAT_32);
    // The scan walks the whole file, so the length below is exact and not an estimate.
    if (encoding != MPG123_ENC_FLOAT_32 || mpg123_scan(decoder) != MPG123_OK) return;
    format = {channels, int(rate), mpg123_length(decoder)};
  }

  bool Seek(std::int64_t frame) override { return mpg123_seek(decoder_.get(), frame, SEEK_SET) >= 0; }

 private:
  std::size_t ReadFrames(float* buffer, std::size_t frames) override {
    const std::size_t frameBytes = sizeof(float) * format.channels;
    std::size_t bytes = 0;
    int status = MPG123_NEW_FORMAT;
    // mpg123 may announce a format with no samples in the same call; returning 0 then would look
    // like the end of the sound, so it is asked again.
    while (status == MPG123_NEW_FORMAT && bytes == 0) {
      status = mpg123_read(decoder_.get(), buffer, frames * frameBytes, &bytes);
    }
    return bytes / frameBytes;
  }

  MemoryFile file_;
  std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> decoder_{mpg123_new(nullptr, nullptr),
                                                                    mpg123_delete};
};

class SampleReader final : public ClipReader {
 public:
  SampleReader(std::shared_ptr<const std::vector<float>> samples, ClipFormat sampleFormat)
      : samples_(std::move(samples)) {
    format = sampleFormat;
    // Counted from the samples, as a file's header may promise another number; copying by that
    // number could run past the vector.
    format.frames = std::ssize(*samples_) / format.channels;
  }

  bool Seek(std::int64_t frame) override {
    // A frame outside the sound is moved to its start or end, so this seek cannot fail; at the end
    // ReadFrames gives 0.
    position_ = std::clamp<std::int64_t>(frame, 0, format.frames);
    return true;
  }

 private:
  std::size_t ReadFrames(float* buffer, std::size_t frames) override {
    const std::int64_t count = std::min(std::int64_t(frames), format.frames - position_);
    std::copy_n(samples_->begin() + position_ * format.channels, count * format.channels, buffer);
    position_ += count;
    return count;
  }

  std::shared_ptr<const std::vector<float>> samples_;
  std::int64_t position_ = 0;
};

bool LooksLikeMp3(std::string_view bytes) {
  // An MPEG frame opens with eleven set bits: 0xFF and the top three of the next byte, so FF FB
  // passes and FF 1B does not.
  const bool frameSync = bytes.size() > 1 && bytes[0] == '\xFF' && (bytes[1] & 0xE0) == 0xE0;
  return frameSync || bytes.starts_with("ID3");
}

}  // namespace

bool ClipFormat::IsPlayable() const {
  constexpr int kLowestRate = 1000, kHighestRate = 384000;
  // As a 64-bit constant it makes the product below 64-bit: a day at 48000 Hz is 4,147,200,000
  // frames, too many for an int.
  constexpr std::int64_t kMostSeconds = 24 * 60 * 60;
  return channels >= 1 && channels <= kMostChannels && sampleRate >= kLowestRate &&
         sampleRate <= kHighestRate && frames > 0 && frames <= kMostSeconds * sampleRate;
}

Result<std::unique_ptr<ClipReader>> ClipReader::OfEncoded(std::shared_ptr<const std::string> bytes) {
  std::unique_ptr<ClipReader> reader;
  if (bytes->starts_with("OggS") || bytes->starts_with("RIFF")) {
    reader = std::make_unique<SndfileReader>(std::move(bytes));
  } else if (LooksLikeMp3(*bytes)) {
    reader = std::make_unique<Mp3Reader>(std::move(bytes));
  } else {
    return Failure{"The file is not Ogg Vorbis, MP3 or WAV sound"};
  }
  if (!reader->format.IsPlayable()) return Failure{"The sound file is damaged or empty"};
  return reader;
}

std::unique_ptr<ClipReader> ClipReader::OfSamples(std::shared_ptr<const std::vector<float>> samples,
                                                  ClipFormat format) {
  // The format is not checked here; AudioClip::Open has done so, and the division by `channels` in
  // SampleReader relies on it.
  return std::make_unique<SampleReader>(std::move(samples), format);
}

std::size_t ClipReader::Read(std::span<float> buffer) {
  const std::size_t frames = ReadFrames(buffer.data(), buffer.size() / format.channels);
  // One wild value in a file of floats would stay in the filters for good.
  constexpr float kLoudest = 16;
  for (float& sample : buffer.first(frames * format.channels)) {
    // Written as a negation so that NaN, for which the comparison is false, is zeroed too.
    if (!(std::abs(sample) <= kLoudest)) sample = 0;
  }
  return frames;
}
