// The developers' switch for trying new content: it replaces a registered table by a downloaded one.
#pragma once

#include "catalogue/download/DownloadFileUtil.h"
#include "engine/core/Log.h"
#include "framework/config/ConfigManagerBase.h"

template <class Table, class Record>
  requires std::derived_from<Table, RUverevave::Config::ConfigBase<Record>>
class ContentToolManagerBase : public Quendral::Utils::SingletonMono<ContentToolManagerBase<Table, Record>> {
 public:
  void OnStart() override {
    if (isEnableContentTool) DownloadSongConfig(contentURL, Bind(*this, &ContentToolManagerBase::SetData));
  }

  /// Always fetches contentURL. A failure is logged and calls nobody.
  void DownloadSongConfig(const std::string& /*url*/, std::function<void(const std::string&)> callback) {
    const auto onResult = [callback, url = contentURL](const DownloadResult& file) {
      if (!file) return Log::Error("The content tool could not download \"{}\"", url);
      if (callback) callback(file->Text());
    };
    Quendral::Utils::DownloadFileUtil::Instance()->OnDownloadFile(DownloadFileType::DownloadText, contentURL,
                                                                  onResult);
  }

  /// A rejected text leaves the current table in place.
  virtual void SetData(const std::string& text) {
    auto table = std::make_shared<Table>();
    auto* registry = RUverevave::Config::ConfigManagerBase::instance();
    if (table->SetDataFromText(text) && registry) registry->SetConfig(std::move(table));
  }

  /// Developer mode: besides the download, videos reward at once and blocks show their numbers.
  bool isEnableContentTool = false;
  /// Side files come from the cloud drive.
  bool isUseGoogleDrive = false;
  std::string contentURL;
};
