// A source of trial content for developers: songs and their side files in one folder of the cloud drive.
#pragma once

#include "catalogue/tables/SongDataData.h"
#include "framework/Singletons.h"
#include "sdk/content/CloudDrive.h"

class AudioClip;

/// The lookups search the last listing. A name that is not in it is answered with nothing, and music that
/// cannot be played not at all. Of overlapping requests of a kind only the latest is answered.
class GoogleDriveContent : public Quendral::Utils::SingletonMono<GoogleDriveContent> {
 public:
  using SongListCallback = std::function<void(const std::vector<SongDataData>&)>;
  using ContentCallback = std::function<void(const std::string&)>;
  using ClipCallback = std::function<void(std::shared_ptr<AudioClip>)>;

  static constexpr const char* GOOGLE_DRIVE_CONTENT_MARKER = "googleDriveContent";

  void LoadFilesFromGoogleDrive(SongListCallback callback);
  /// The spreadsheet of that name, or else the file of that name plus ".csv".
  void GetCSVFileFromName(const std::string& fileName, ContentCallback callback);
  void GetMp3FromName(const std::string& fileName, ClipCallback callback);
  /// The name is without ".zip".
  void GetZipSFXFromName(const std::string& fileName, ContentCallback callback);
  static std::vector<SongDataData> GetSongDataFromGoogleDrive(const std::vector<DriveFile>& files);

  std::vector<DriveFile> mp3FileList, spreadSheetFileList, csvFileList, sfxZipFileList, fileList;
  std::string folderID;

 private:
  enum Kind { kList, kText, kAudio, kArchive, kKindCount };

  template <class T>
  std::function<void(const Result<T>&)> AnswerOfLatest(Kind kind, std::function<void(const T&)> onAnswer);
  void OnListed(const std::vector<DriveFile>& files);
  void OnMp3Downloaded(const std::string& bytes);

  SongListCallback onLoadSongListDone;
  ContentCallback onDownloadCSVDone, onDownloadSFXDone;
  ClipCallback onDownloadMp3Done;
  std::array<int, kKindCount> requestCounts_{};
};
