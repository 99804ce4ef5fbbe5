// A developer tool: measures the note file of every catalogue song that the content service has, and writes
// a table with a row for each.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "gameplay/content/NoteData.h"

struct SongDataData;

class ToolConvertBinToData : public Component {
 public:
  using Notes = std::vector<Quendral::Data::NoteData>;

  struct QCMSong {
    std::int64_t ID = 0, qcmID = 0;
    std::string SongName;
    float Length = 0;
    int TotalNote = 0;
    /// Notes per second.
    float Ratio = 0;
    /// Empty in the row of a failure.
    std::string DetectMode;
    float BeginNote = 0, EndNote = 0, Distance2Notes_Min = 0, Distance2Notes_Max = 0;
    /// What went wrong.
    std::string ex;
  };

  static std::string DetectMode(float ratio);
  /// The easy notes in the order of their starts. Throws for a file that cannot be deciphered or read.
  static std::optional<Notes> LoadFromBytes(std::string_view data);

  void OnStart() override;

  /// They only name the table's file.
  int begin_ID = 0, len = 0;
  /// Empty for the working folder.
  std::filesystem::path outputFolder;

  Event<const QCMSong&> onRow;
  /// The table's file, or why it was not written.
  Event<const Result<std::filesystem::path>&> onFinished;

 private:
  Routine Dooooo();
  Routine Convert(std::shared_ptr<SongDataData> song);
  void Measure(QCMSong row, const Notes& notes);
  void AddFailure(QCMSong row, std::string_view step, std::string error);
  void Add(const QCMSong& row);
  Result<std::filesystem::path> WriteTable() const;

  std::vector<QCMSong> rows_;
};
