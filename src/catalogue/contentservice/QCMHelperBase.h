// A scene's way to the content service: starts the client with the scene's key, and asks it for files.
#pragma once

#include "catalogue/contentservice/QCMSDK.h"

class QCMHelperBase : public Quendral::Utils::SingletonMono<QCMHelperBase> {
 public:
  using Client = Quendral::QCM::QCMSDK;

  void OnCreate() override { Client::Instance()->Initialize(QCM_key, OnInitFail, OnInitSuccess); }

  void LoadMp3(std::int64_t id, Client::FailListener onFailed, Client::FileListener onSuccess) {
    Client::Instance()->GetFileMp3(std::to_string(id), std::move(onFailed), std::move(onSuccess));
  }
  void LoadMidi(std::int64_t id, Client::FailListener onFailed, Client::FileListener onSuccess) {
    Client::Instance()->GetFileMidi(std::to_string(id), std::move(onFailed), std::move(onSuccess));
  }

  std::string QCM_key;

 private:
  static void OnInitFail(const std::string& error) { Log::Error(error); }
  static void OnInitSuccess(const Quendral::QCM::InitConfig& config) {
    Log::Info("QCM Init successful {}", config.bundle_id);
  }
};
