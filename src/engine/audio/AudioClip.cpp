/*
 * Makes clips from a resource, encoded bytes or plain samples, and opens readers on them. Nothing
 * is decoded until the format is first asked for; Format then keeps the answer, and Check, Length
 * and Open all rest on it. The const methods fill these caches without a lock, so a clip belongs
 * to one thread, while its readers may move.
 */
#include "engine/audio/AudioClip.h"

#include "engine/device/Files.h"
#include "engine/device/Resources.h"

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view resourcePath) {
  const auto file = Resources::Find(resourcePath);
  if (!file) return nullptr;
  auto clip = std::make_shared<AudioClip>();
  clip->name = file->stem().string();
  clip->file_ = *file;
  return clip;
}

Result<std::shared_ptr<AudioClip>> AudioClip::Decode(std::string bytes, std::string name) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->bytes_ = std::make_shared<const std::string>(std::move(bytes));
  if (const auto sound = clip->Check(); !sound) return Failure{sound.Error()};
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::vector<float> interleaved, int channels,
                                                  int sampleRate, std::string name) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  // Left-over samples that fill no whole frame are not counted: 7 floats in 2 channels make 3
  // frames.
  const ClipFormat format{channels, sampleRate, std::ssize(interleaved) / std::max(channels, 1)};
  // Otherwise the clip stays without a source, and Check later reports that it holds no samples.
  if (format.IsPlayable()) {
    clip->format_ = format;
    clip->samples_ = std::make_shared<const std::vector<float>>(std::move(interleaved));
  }
  return clip;
}

Result<> AudioClip::Check() const {
  if (Format().IsPlayable()) return {};
  return Failure{error_};
}

float AudioClip::Length() const { return Frames() > 0 ? float(double(Frames()) / SampleRate()) : 0; }

Result<std::vector<float>> AudioClip::ReadAll() const {
  if (samples_) return *samples_;
  auto opened = OpenEncoded();
  if (!opened) return Failure{opened.Error()};
  ClipReader& reader = **opened;

  // Grows with what is really there, since a damaged header may promise anything.
  constexpr std::size_t kChunkFrames = 4096;
  std::vector<float> samples, chunk(kChunkFrames * reader.format.channels);
  while (const std::size_t frames = reader.Read(chunk)) {
    samples.insert(samples.end(), chunk.begin(), chunk.begin() + frames * reader.format.channels);
  }
  if (samples.empty()) return Failure{"The sound file holds no samples"};
  return samples;
}

Result<std::unique_ptr<ClipReader>> AudioClip::Open() const {
  if (const auto sound = Check(); !sound) return Failure{sound.Error()};
  // A short clip is decoded once and its samples are shared by every later reader; a long one gets
  // a new decoder each time.
  if (!samples_ && IsShort()) {
    auto samples = ReadAll();
    if (!samples) return Failure{samples.Error()};
    samples_ = std::make_shared<const std::vector<float>>(std::move(*samples));
  }
  if (samples_) return ClipReader::OfSamples(samples_, Format());
  return OpenEncoded();
}

const ClipFormat& AudioClip::Format() const {
  if (!format_) {
    const auto reader = OpenEncoded();
    // A failure is kept as well, as an unplayable format, so a bad file is not read again at each
    // question.
    format_ = reader ? (*reader)->format : ClipFormat{};
    error_ = reader.Error();
  }
  return *format_;
}

Result<std::unique_ptr<ClipReader>> AudioClip::OpenEncoded() const {
  // Readers hold the bytes, so several open at once share one copy; when the last is gone the weak
  // pointer is empty and the file is read again.
  auto bytes = bytes_ ? bytes_ : fileBytes_.lock();
  if (!bytes) {
    if (file_.empty()) return Failure{"The clip holds no samples"};
    auto content = ReadFile(file_);
    if (!content) return Failure{content.Error()};
    bytes = std::make_shared<const std::string>(std::move(*content));
    fileBytes_ = bytes;
  }
  return ClipReader::OfEncoded(bytes);
}
