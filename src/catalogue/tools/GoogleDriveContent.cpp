/*
 * Lists one folder of the cloud drive, sorts its files by MIME type and turns the music files into
 * song records. The lookups by name search those sorted lists, so they find nothing before a
 * listing has arrived. A kind of request has one callback and one counter, and an answer that
 * belongs to an older count is dropped. Music takes the longest way: its bytes are saved to a
 * working file, which is then loaded again as an audio clip.
 */
#include "catalogue/tools/GoogleDriveContent.h"

#include <algorithm>

#include "catalogue/download/DownloadFileUtil.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Strings.h"
#include "framework/utils/FileUtilities.h"
#include "sdk/Sdk.h"

namespace {

constexpr const char* csvMimeType = "text/csv";
constexpr const char* spreadSheetMimiType = "application/vnd.google-apps.spreadsheet";
constexpr const char* mp3MimeType = "audio";
constexpr const char* midiMimeType = "mid";
constexpr const char* zipMimeType = "application/x-zip-compressed";

constexpr const char* kWorkingFile = "bytes.mp3";
constexpr int kFreeSong = 1, kNoContentId = -1, kPlainSpeed = 100;

// The pointer leads into the given list and is good only until that list changes. Of several files
// with the same name the first is taken.
const DriveFile* FindNamed(const std::vector<DriveFile>& files, const std::string& name) {
  const auto found = std::ranges::find(files, name, &DriveFile::name);
  return found == files.end() ? nullptr : &*found;
}

// By value, since a callback may ask for the next file and so replace itself.
template <class Callback, class Value>
void Answer(Callback callback, const Value& value) {
  if (callback) callback(value);
}

// No request is sent in this case, so the callback runs before the lookup returns to its caller.
template <class Callback, class Value>
void AnswerMissing(const std::string& fileName, const Callback& callback, const Value& nothing) {
  Log::Info("File name {0} does not contain on drive folder", fileName);
  Answer(callback, nothing);
}

}  // namespace

// The count is copied when the wrapper is made, so the caller must raise it first. If requests 1
// and 2 overlap, the answer to 1 finds the count at 2 and is dropped. A failure of the latest
// request is logged and passed on as an empty T, which the receiver cannot tell from an empty
// result.
template <class T>
std::function<void(const Result<T>&)> GoogleDriveContent::AnswerOfLatest(
    Kind kind, std::function<void(const T&)> onAnswer) {
  return Bind(*this, [this, kind, onAnswer, request = requestCounts_[kind]](const Result<T>& answer) {
    if (request != requestCounts_[kind]) return;
    if (!answer) Log::Error("The cloud drive failed: {}", answer.Error());
    onAnswer(answer ? *answer : T());
  });
}

void GoogleDriveContent::LoadFilesFromGoogleDrive(SongListCallback callback) {
  ++requestCounts_[kList];
  onLoadSongListDone = std::move(callback);
  // The id stands between single quotes in the query, where a bare quote would end it. Backslashes
  // are doubled first; in the other order the ones put before quotes would be doubled as well.
  const std::string escapedId = Strings::Replace(Strings::Replace(folderID, "\\", "\\\\"), "'", "\\'");
  Sdk::Get<CloudDrive>().List(
      {.query = Format("('{0}' in parents)", escapedId), .space = "drive"},
      AnswerOfLatest<std::vector<DriveFile>>(kList, Bind(*this, &GoogleDriveContent::OnListed)));
}

void GoogleDriveContent::OnListed(const std::vector<DriveFile>& files) {
  // A new listing replaces the old one entirely. A failed one arrives as an empty vector, so it
  // clears the lists and the caller gets no songs.
  mp3FileList = spreadSheetFileList = csvFileList = sfxZipFileList = {};
  fileList = files;
  std::string listing;
  for (const DriveFile& file : files) {
    const std::string& type = file.mimeType;
    listing += "File " + file.name + " " + type + "\n";
    if (type == csvMimeType) csvFileList.push_back(file);
    if (type == spreadSheetMimiType) spreadSheetFileList.push_back(file);
    // "audio/mpeg" passes, while "audio/midi" holds "mid" and is left out.
    if (Strings::Contains(type, mp3MimeType) && !Strings::Contains(type, midiMimeType)) {
      mp3FileList.push_back(file);
    }
    if (type == zipMimeType) {
      Log::Info("addToZip " + file.name);
      sfxZipFileList.push_back(file);
    }
  }
  Log::Info(listing);
  Answer(onLoadSongListDone, GetSongDataFromGoogleDrive(mp3FileList));
}

std::vector<SongDataData> GoogleDriveContent::GetSongDataFromGoogleDrive(
    const std::vector<DriveFile>& files) {
  std::vector<SongDataData> songs;
  songs.reserve(files.size());
  for (const DriveFile& file : files) {
    // The ID keeps its default of 0, so these songs cannot be told apart by it. The name is copied
    // unaltered, because GetMp3FromName compares it with the names in the listing.
    songs.push_back({.qcmID = kNoContentId,
                     .songName = file.name,
                     .linkMidi = "csv",
                     .linkMP3 = GOOGLE_DRIVE_CONTENT_MARKER,
                     .linkConfig = GOOGLE_DRIVE_CONTENT_MARKER,
                     .unlockType = kFreeSong,
                     .SFXGroup = GOOGLE_DRIVE_CONTENT_MARKER,
                     .SpeedMC = kPlainSpeed});
  }
  return songs;
}

void GoogleDriveContent::GetCSVFileFromName(const std::string& fileName, ContentCallback callback) {
  // Raised before the name is looked up, so even a miss cancels an older download, whose text
  // would otherwise reach the new callback.
  ++requestCounts_[kText];
  onDownloadCSVDone = std::move(callback);
  const auto onContent = AnswerOfLatest<std::string>(kText, [this](const std::string& text) {
    Log::Info("download csv file done {}", text.size());
    Log::Info("download csv file done \n" + text);
    Answer(onDownloadCSVDone, text);
  });
  if (const DriveFile* sheet = FindNamed(spreadSheetFileList, fileName)) {
    return Sdk::Get<CloudDrive>().Export(sheet->id, csvMimeType, onContent);
  }
  Log::Info("Spreadsheet " + fileName + " not found, trying with csv instead");
  // The name "level" is looked for as "level.csv" here, but as plain "level" among the
  // spreadsheets.
  const DriveFile* file = FindNamed(csvFileList, fileName + ".csv");
  if (!file) return AnswerMissing(fileName, onDownloadCSVDone, "");
  Sdk::Get<CloudDrive>().Download(file->id, onContent);
}

void GoogleDriveContent::GetMp3FromName(const std::string& fileName, ClipCallback callback) {
  ++requestCounts_[kAudio];
  onDownloadMp3Done = std::move(callback);
  const DriveFile* file = FindNamed(mp3FileList, fileName);
  if (!file) return AnswerMissing(fileName, onDownloadMp3Done, nullptr);
  Sdk::Get<CloudDrive>().Download(
      file->id, AnswerOfLatest<std::string>(kAudio, Bind(*this, &GoogleDriveContent::OnMp3Downloaded)));
}

void GoogleDriveContent::OnMp3Downloaded(const std::string& bytes) {
  Log::Info("download mp3 file done {}", bytes.size());
  const auto path = Quendral::Utils::FileUtilities::SaveFile(bytes, kWorkingFile);
  // Loading the file is a second wait, during which another song may be asked for and replace the
  // callback. The count is therefore taken and compared again; at this point it is still that of
  // the request whose bytes were saved.
  const auto onLoaded = [this, request = requestCounts_[kAudio]](const DownloadResult& file) {
    if (request != requestCounts_[kAudio]) return;
    const auto clip = file ? file->DecodeClip() : Failure{"The file cannot be read"};
    if (!clip) return Log::Info("Error " + clip.Error());
    Log::Info("Parse audioclip done " + ToText((*clip)->Length()));
    Answer(onDownloadMp3Done, *clip);
  };
  Quendral::Utils::DownloadFileUtil::Instance()->OnDownloadFile(
      DownloadFileType::DownloadAudioClip, "file://" + path.value(), Bind(*this, onLoaded));
}

void GoogleDriveContent::GetZipSFXFromName(const std::string& fileName, ContentCallback callback) {
  ++requestCounts_[kArchive];
  onDownloadSFXDone = std::move(callback);
  const DriveFile* file = FindNamed(sfxZipFileList, fileName + ".zip");
  if (!file) return AnswerMissing(fileName, onDownloadSFXDone, "");
  // The archive is handed over as it came; unpacking is left to the receiver.
  const auto onContent = [this](const std::string& bytes) {
    Log::Info("download zip file done {}", bytes.size());
    Answer(onDownloadSFXDone, bytes);
  };
  Sdk::Get<CloudDrive>().Download(file->id, AnswerOfLatest<std::string>(kArchive, onContent));
}

REGISTER_COMPONENT(GoogleDriveContent);
