/*
 * Goes through the song table once the configuration is ready, fetches the note files of the "qcm"
 * songs, measures them and writes the rows to a CSV file. Dooooo drives the run and awaits Convert
 * for one song after another. Measured songs and failures both pass through Add, which keeps the
 * row for WriteTable and raises onRow. onFinished comes last, with the file's path or the error.
 */
#include "catalogue/tools/ToolConvertBinToData.h"

#include <algorithm>
#include <cmath>

#include "catalogue/contentservice/QCMHelperBase.h"
#include "catalogue/tables/SongDataCollection.h"
#include "engine/core/NumberText.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/device/Files.h"
#include "framework/config/ConfigManager.h"
#include "framework/utils/CsvLine.h"
#include "gameplay/content/NoteGeneration.h"

using namespace Quendral::Data;

namespace {

constexpr int kAttempts = 4;
constexpr double kSecondsPerAttempt = 3;
constexpr float kEasyUpTo = 1.75f, kHardFrom = 2.5f;

// Shared by the routine and its callbacks, because an answer may come after its attempt has timed
// out, or even after the routine has ended.
struct Fetched {
  std::optional<std::string> bytes;
  std::string lastError;
  bool hasAttemptFailed = false;
};

Routine FetchNoteFile(std::int64_t qcmID, std::shared_ptr<Fetched> fetched) {
  const auto onFailed = [fetched](const std::string& error) {
    fetched->lastError = error;
    fetched->hasAttemptFailed = true;
  };
  const auto onSuccess = [fetched](const Quendral::QCM::ExtraInfoDownload& download, const std::string&) {
    Log::Info("Load succeed qcm");
    fetched->bytes = download.bytes();
  };
  // Four attempts of three seconds hold a song up for about 12 seconds at most. A reported failure
  // starts the next attempt without waiting for the deadline. Late bytes from an earlier attempt
  // are accepted too.
  for (int attempt = 0; attempt < kAttempts && !fetched->bytes; ++attempt) {
    // Without this the failure of the last attempt would end the new wait at once.
    fetched->hasAttemptFailed = false;
    const double deadline = Time::RealNow() + kSecondsPerAttempt;
    QCMHelperBase::Instance()->LoadMidi(qcmID, onFailed, onSuccess);
    co_await Until(
        [&] { return fetched->bytes || fetched->hasAttemptFailed || Time::RealNow() >= deadline; });
  }
}

/// The shortest text that reads back as the same number.
std::string Exact(float value) {
  // Upper case changes the exponent, as in 1E-07. Infinity and NaN are left to ToText.
  return std::isfinite(value) ? Strings::ToUpper(fmt::format("{}", value)) : ToText(value);
}

}  // namespace

// The limits belong to the outer modes: 1.75 is still Easy and 2.5 already Hard. 120 notes in 60
// seconds give 2, which is Medium.
std::string ToolConvertBinToData::DetectMode(float ratio) {
  if (ratio <= kEasyUpTo) return "Easy";
  return ratio < kHardFrom ? "Medium" : "Hard";
}

std::optional<ToolConvertBinToData::Notes> ToolConvertBinToData::LoadFromBytes(std::string_view data) {
  std::optional<Notes> notes;
  // The callback writes to a local variable, so this relies on the reading being done before the
  // call returns. If no notes are delivered, the result stays empty.
  NoteGeneration::LoadFileContent(
      data, Difficulty::Easy, [&](const Notes& read) { notes = read; },
      [](const std::string& error) { Log::Error("Error:{}", error); });
  // Measure takes the first and last note and the gaps from this order. Notes that start together
  // keep their order in the file.
  if (notes) std::ranges::stable_sort(*notes, {}, &NoteData::timeAppear);
  return notes;
}

void ToolConvertBinToData::OnStart() {
  StartRoutine(ConfigManager::instance()->InitConfig());
  StartRoutine(Dooooo());
}

Routine ToolConvertBinToData::Dooooo() {
  Log::Info("!!!!!!!!!!!!!!!!!!!! Wait for initial");
  co_await Until([] { return ConfigManager::instance()->isInitial; });
  Log::Info("!!!!!!!!!!!!!!!!!!!!!!! Convert Tool begin:");
  rows_.clear();
  // Without a song table the file is still written, with its heading alone.
  if (const auto songs =
          ConfigManager::instance()->GetConfig<SongDataCollection>(ConfigName::CONFIG_SongData)) {
    for (const auto& song : *songs) co_await Convert(song);
  }

  const auto table = WriteTable();
  if (table) {
    Log::Info(
        "!!!!!!!!!!!!!!!!!!!!!!! Convert Tool "
        "ENDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD");
  } else {
    Log::Error("The table was not written: {}", table.Error());
  }
  onFinished.Raise(table);
}

// The pointer is taken by value, so the song stays alive while the routine is suspended.
Routine ToolConvertBinToData::Convert(std::shared_ptr<SongDataData> song) {
  Log::Info("Converting ID={} ::: Song={}", song->ID, song->songName);
  if (song->linkMidi != "qcm") {
    Log::Info("ID={} ::: Song={} --- is not QCM song", song->ID, song->songName);
    co_return;
  }

  const auto fetched = std::make_shared<Fetched>();
  co_await FetchNoteFile(song->qcmID, fetched);
  const QCMSong row{.ID = song->ID, .qcmID = song->qcmID, .SongName = song->songName};
  if (!fetched->bytes) {
    // The reason is empty when the attempts merely ran out of time.
    AddFailure(row, "DownLoading BIN", fetched->lastError);
    co_return;
  }
  try {
    // A file without notes gets no row; an exception does.
    if (const auto notes = LoadFromBytes(*fetched->bytes); notes && !notes->empty()) Measure(row, *notes);
  } catch (const std::exception& failure) {
    AddFailure(row, "LoadFromBytes", failure.what());
  }
}

void ToolConvertBinToData::Measure(QCMSong row, const Notes& notes) {
  row.BeginNote = notes.front().timeAppear;
  row.EndNote = notes.back().timeAppear;
  row.Length = row.EndNote + notes.back().duration;
  row.TotalNote = int(notes.size());
  row.Ratio = float(row.TotalNote) / row.Length;
  row.DetectMode = DetectMode(row.Ratio);
  row.Distance2Notes_Min = std::numeric_limits<float>::max();
  for (std::size_t i = 1; i < notes.size(); ++i) {
    const float gap = notes[i].timeAppear - notes[i - 1].timeAppear;
    row.Distance2Notes_Min = std::min(row.Distance2Notes_Min, gap);
    row.Distance2Notes_Max = std::max(row.Distance2Notes_Max, gap);
  }
  Add(row);
  Log::Info(
      "Succeed ID={}, qcmID = {}, songName= {}, endNote= {}, totalNote= {}, beginNote= {}, endNote= {}, "
      "min= {} , max= {} ",
      row.ID, row.qcmID, row.SongName, Exact(row.Length), row.TotalNote, Exact(row.BeginNote),
      Exact(row.EndNote), Exact(row.Distance2Notes_Min), Exact(row.Distance2Notes_Max));
}

void ToolConvertBinToData::AddFailure(QCMSong row, std::string_view step, std::string error) {
  row.ex = std::move(error);
  Add(row);
  Log::Error("Fail {} ID={}, qcmID = {}, songName= {}, Error:{}", step, row.ID, row.qcmID, row.SongName,
             row.ex);
}

void ToolConvertBinToData::Add(const QCMSong& row) {
  rows_.push_back(row);
  onRow.Raise(row);
}

Result<std::filesystem::path> ToolConvertBinToData::WriteTable() const {
  std::string table = CsvLine({"ID", "qcmID", "SongName", "Length", "TotalNote", "Ratio", "DetectMode",
                               "BeginNote", "EndNote", "Distance2Notes_Min", "Distance2Notes_Max", "ex"});
  for (const QCMSong& row : rows_) {
    // The cells must keep the order of the heading above.
    table +=
        CsvLine({ToText(row.ID), ToText(row.qcmID), row.SongName, Exact(row.Length), ToText(row.TotalNote),
                 Exact(row.Ratio), row.DetectMode, Exact(row.BeginNote), Exact(row.EndNote),
                 Exact(row.Distance2Notes_Min), Exact(row.Distance2Notes_Max), row.ex});
  }
  const auto file = std::filesystem::absolute(
      outputFolder / fmt::format("QCMSongConverted_From_{}_To_{}.csv", begin_ID, len));
  if (const auto written = WriteFile(file, table); !written) return Failure{written.Error()};
  return file;
}

REGISTER_COMPONENT(ToolConvertBinToData);
