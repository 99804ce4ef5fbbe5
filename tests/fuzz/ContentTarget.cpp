// The content service's configuration: whatever it says, a song's file comes from a server and is kept in
// the persistent folder.

#include <filesystem>

#include "catalogue/contentservice/QCMProvider.h"
#include "catalogue/contentservice/Share.h"
#include "catalogue/contentservice/Utilities.h"
#include "fuzz/FuzzTarget.h"

namespace {

using namespace Quendral::QCM;

// Reads the input as a configuration and asks the provider for both kinds of file of each song in
// it. A text that does not parse ends the run without a complaint, and so does a song without an
// address.
class ContentTarget final : public FuzzTarget {
  void Feed(std::string_view input) override {
    const auto config = InitConfig::Parse(input);
    if (!config) return;
    Share::SetInHouseQcmInitConfig(*config);
    QCMProvider provider;
    for (const CrossElement& song : config->data) {
      for (const FileKind kind : {FileKind::Mp3, FileKind::Midi}) {
        if (const auto url = provider.GetFile(kind, song.song_id)) Check(*url);
      }
    }
  }

  static void Check(const std::string& url) {
    Require(!url.starts_with("file:") && !url.starts_with('/'), "no address is a local file");
    // Normalising settles each ".." by text alone, without a look at the disk: a name such as
    // "../a.mp3" would climb out of the folder, lose its prefix and fail. An empty path means that
    // nothing is kept.
    const std::filesystem::path kept = Utilities::GetWritablePath(Utilities::GetLocalFileName(url));
    Require(kept.empty() || kept.lexically_normal().string().starts_with(Utilities::GetWritablePath("")),
            "a file is kept in the persistent folder");
  }
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeContentTarget() { return std::make_unique<ContentTarget>(); }
