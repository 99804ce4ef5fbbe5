/*
 * Runs the conversion of a set of songs in a scene of its own and shows the progress on a page.
 * The builder puts the content service, the tables and the service key in place, then adds the
 * tool with its range, and last builds a page that listens to the tool. A row that arrives through
 * onRow becomes a plate in the list, and onFinished turns the status line green or red.
 */
#include "scenes/ConvertToolScene.h"

#include "catalogue/contentservice/ContentServiceSettings.h"
#include "catalogue/contentservice/QCMHelperBase.h"
#include "catalogue/tools/ToolConvertBinToData.h"
#include "engine/ui/Canvas.h"
#include "scenes/TableRig.h"
#include "scenes/kit/Kit.h"
#include "sdk/content/LocalContentService.h"

namespace {

using Row = ToolConvertBinToData::QCMSong;

constexpr int kFirstSong = 1, kSongCount = 12;
constexpr Vec2 kRowSize{984, 96};

void AddRow(SceneObject& list, const Row& row) {
  // An empty DetectMode is the one sign of a failed song here, so it picks both the text and the
  // colour; the note count and the length are then not shown.
  const bool isFailure = row.DetectMode.empty();
  SceneObject& plate = kit::Panel(list, kRowSize, kit::kCard, 28).Object();

  Label& name = kit::Align(kit::Name(plate, kit::kSmallSize), HorizontalAlign::Left);
  name.SetText(row.SongName);
  name.color = kit::kInk;
  name.Box().Place(anchor::kLeft, {kit::kGap, 0}, {420, kRowSize.y});

  const std::string outcome =
      isFailure ? "Failed"
                : fmt::format("{} notes · {:.0f} s · {}", row.TotalNote, row.Length, row.DetectMode);
  Label& figures = kit::Align(kit::Value(plate, outcome, kit::kSmallSize), HorizontalAlign::Right);
  figures.color = isFailure ? kit::kRed : kit::kSoftInk;
  // The name's 420 and these 490 take 910 of the plate's 984, which leaves 74 for the two side
  // gaps and the space between the labels.
  figures.Box().Place(anchor::kRight, {-kit::kGap, 0}, {490, kRowSize.y});
}

void BuildStatusPage(SceneObject& root, ToolConvertBinToData& tool) {
  root.Add<Canvas>();
  AddRect(root, "Ground").Stretch().Object().Add<Image>(kit::kInk);
  SceneObject& page = kit::SafeArea(root);
  kit::Value(page, "Note file conversion", kit::kHeadingSize).Box().Place(anchor::kTop, {0, -60}, kRowSize);
  Label& status = kit::Value(page, "Converting…");
  status.Box().Place(anchor::kTop, {0, -160}, {kRowSize.x, 70});
  status.color = kit::kYellow;
  Label& detail = kit::Name(page, kit::kSmallSize);
  detail.Box().Place(anchor::kTop, {0, -230}, {kRowSize.x, 60});
  SceneObject& list = kit::ScrollColumn(AddRect(page, "Rows").Stretch({.top = 320}).Object(), 20);

  // Both handlers hold references to objects of the page, so those must still exist whenever the
  // tool reports.
  tool.onRow.Connect(status, [&list](const Row& row) { AddRow(list, row); });
  tool.onFinished.Connect(status, [&status, &detail](const Result<std::filesystem::path>& table) {
    status.SetText(table ? "Table written" : "The table was not written");
    status.color = table ? kit::kGreen : kit::kRed;
    detail.SetText(table ? table->filename().string() : table.Error());
  });
}

}  // namespace

void BuildConvertToolScene(Scene& scene) {
  LocalContentService::Serve();
  BuildTables(scene);
  scene.AddObject("QCMHelper").Add<QCMHelperBase>().QCM_key =
      Quendral::QCM::ContentServiceSettings::Current().QCM_key;

  auto& tool = scene.AddObject("ConvertTool").Add<ToolConvertBinToData>();
  tool.begin_ID = kFirstSong;
  tool.len = kSongCount;
  BuildStatusPage(scene.AddObject("Status"), tool);
}
