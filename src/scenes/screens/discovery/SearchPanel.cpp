/*
 * Builds the search panel as a page over the discovery screen, hidden until its opening clip runs.
 * Text typed in the header's field goes to UIDiscoverySearch, which is given the list, the spinner
 * and the two notes to work with. The list gets its row templates under names that
 * UIDiscoverySearch defines, so both sides must use the same constants. The fade clips go to the
 * animation player on the screen itself, which therefore has to exist before the panel is added.
 */
#include "scenes/screens/discovery/SearchPanel.h"

#include "engine/motion/AnimationPlayer.h"
#include "engine/ui/WidgetGroup.h"
#include "scenes/kit/Kit.h"
#include "scenes/screens/discovery/DiscoveryCells.h"
#include "scenes/screens/discovery/DiscoveryPieces.h"
#include "screens/discovery/DiscoverySections.h"
#include "screens/discovery/UIDiscovery.h"
#include "screens/discovery/UIDiscoverySearch.h"

namespace discovery {
namespace {

using namespace kit;

constexpr float kFadeSeconds = 0.16f;

// The lambda keeps the bare pointer `id` and reads it when a row is built, so the text must
// outlive the template. String literals do.
Template HeaderRow(std::string_view name, const char* id) {
  return {std::string(name), [id](SceneObject& row) {
            RectOf(row).Dock(anchor::kTop, 84, Margins::Sides(kMargin));
            Align(Text(row, id, 52), HorizontalAlign::Left).Box().Stretch();
          }};
}

// One row of the vertical list holds a whole shelf of artists, built from the same cell as the
// artists' section of the discovery screen.
void BuildArtistRow(SceneObject& row) {
  RectOf(row).Dock(anchor::kTop, kArtistCellSize.y);
  AddShelfList(row.Add<UIDiscoveryArtist>(), row, ArtistCell());
}

AnimationClip FadeClip(WidgetGroup& panel, bool opens) {
  AnimationClip clip{.length = kFadeSeconds};
  clip.tracks.emplace_back([&panel, opens](SceneObject&, float time) {
    const float share = time / kFadeSeconds;
    panel.alpha = opens ? share : 1 - share;
    // A closing panel stops taking touches from its first sample on, though it can still be seen.
    panel.blocksTouches = opens;
    // Opening switches the panel on at once. Closing keeps it on until the share reaches 1, as a
    // panel switched off sooner would vanish in mid fade.
    panel.Object().SetActive(opens || share < 1);
  });
  return clip;
}

TextField& AddField(UIDiscoverySearch& search, SceneObject& header) {
  constexpr float kEndWidth = 116;
  TextField& field = Field(header, "Query", kSearchPrompt);
  // The same inset above and below gives the field the height of an icon button. The wider left
  // margin leaves room for the page's close button.
  const float inset = (kHeaderHeight - kIconButtonSize) / 2;
  field.Box().Stretch({kMargin + kIconButtonSize + kCellGap, inset, kMargin, inset});
  field.Object().Get<Image>()->color = kCard;
  field.TextArea().Stretch({.left = kEndWidth, .right = kEndWidth});

  // The spinner covers the magnifier while a search is due.
  Icon(field.Object(), "search", 0).Box().Place(anchor::kLeft, {36, 0}, Vec2(56));
  // The disc is 88 wide and starts at 20, the magnifier is 56 wide and starts at 36, so both are
  // centred on 64. The disc has the field's own colour and hides the magnifier completely.
  Image& busy = Panel(field.Object(), {}, kCard, Image::kRound);
  busy.Box().Place(anchor::kLeft, {20, 0}, Vec2(88));
  Spinner(busy.Object(), 56);
  search.loadingImg = busy.Object();

  Button& clear = IconButton(field.Object(), "Clear", "close", kMist, 76);
  clear.Box().Place(anchor::kRight, {-24, 3}, Vec2(76));
  clear.Object().SetActive(false);
  clear.onClick.Connect(field, [&field] {
    field.SetText("");
    field.Focus();
  });
  // The search hears of each change of the text, not just of the end of editing, and the clear
  // button shows only while there is text to clear.
  field.onChanged.Connect(search, [&search, &clear](const std::string& text) {
    clear.Object().SetActive(!text.empty());
    search.OnEnd_Edit_Search();
  });
  return field;
}

}  // namespace

void AddSearchPanel(UIDiscovery& view) {
  SceneObject& panel = AddRect(view.Object(), "SearchPanel").Stretch().Object();
  panel.SetActive(false);
  auto& search = panel.Add<UIDiscoverySearch>();
  search.uIDiscovery = view;
  view.searchPanel = panel;

  const PageParts page = PageAboveBar(panel, "");
  page.close.onClick.Connect(view, &UIDiscovery::OnClick_Search_Close);
  // The screen and the search share this one field.
  view.searchInput = search.inputField = AddField(search, page.header);

  ListView& list = RowList(page.body);
  list.AddTemplate(HeaderRow(UIDiscoverySearch::kArtistHeader, "Artists"));
  list.AddTemplate(HeaderRow(UIDiscoverySearch::kSongHeader, "Songs"));
  list.AddTemplate(HeaderRow(UIDiscoverySearch::kRecentHeader, "Recent searches"));
  list.AddTemplate({std::string(UIDiscoverySearch::kArtistRow), BuildArtistRow});
  search.loopListView = list;
  search.emptyNote = EmptyNote(page.body, "What shall we play?");
  search.txt_noResultFound = EmptyNote(page.body, "Nothing found. Try another word.");

  auto& group = panel.Add<WidgetGroup>();
  auto& player = *view.Object().Get<AnimationPlayer>();
  player.AddClip(UIDiscovery::kSearchOpenClip, FadeClip(group, true));
  player.AddClip(UIDiscovery::kSearchCloseClip, FadeClip(group, false));
}

}  // namespace discovery
