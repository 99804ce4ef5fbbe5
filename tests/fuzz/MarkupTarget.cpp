// A text with colour tags: it is read, shaped and laid out. Its first byte chooses the style and the box.

#include "engine/text/Markup.h"
#include "engine/text/TextBlock.h"
#include "engine/text/Unicode.h"
#include "fuzz/FuzzTarget.h"

namespace {

// Takes the first byte as choices and the rest as the text, which is checked as markup, as
// characters and as a laid-out block.
class MarkupTarget final : public FuzzTarget {
  void Feed(std::string_view input) override {
    if (input.empty()) return;
    const std::string_view text = input.substr(1);
    Require(Markup::Strip(text).size() <= text.size(), "stripping adds nothing");
    // The only tag left to read should be the white one put around the text. Had "<color=#FF0000>"
    // in the input survived escaping, its span would be red and fail.
    const std::string quoted = "<color=#FFFFFF>" + Markup::Escape(text) + "</color>";
    for (const TextSpan& span : Markup::Parse(quoted)) {
      Require(span.text.empty() || span.color == colors::kWhite, "no tag of an escaped text is read");
    }
    const std::size_t characters = Unicode::CountCharacters(text);
    // A text of 5 characters is cut to 3, and one of 2 keeps both.
    Require(
        Unicode::CountCharacters(Unicode::FirstCharacters(text, 3)) == std::min<std::size_t>(characters, 3),
        "a text is cut between characters");
    LayOut(text, std::uint8_t(input.front()));
  }

  static void LayOut(std::string_view text, std::uint8_t choices) {
    static constexpr Vec2 kBoxes[] = {{600, 200}, {90, 60}, {1, 1000}, {0, 0}};
    // The two lowest bits pick the box and bits 2 to 5 the style. For example, 21 is 10101 in
    // binary: 21 % 4 = 1 gives the 90 by 60 box, with bold and shrinkToFit on, wrap and ellipsis
    // off.
    const auto chosen = [choices](int bit) { return (choices >> bit & 1) != 0; };
    const Vec2 box = kBoxes[choices % std::size(kBoxes)];
    const TextStyle style{
        .bold = chosen(2), .wrap = chosen(3), .shrinkToFit = chosen(4), .ellipsis = chosen(5)};
    const TextBlock block(text, style);
    const float size = block.FittedSize(box);
    Require(size >= style.leastSize && size <= style.size, "the type stays within its sizes");
    const Vec2 caret = block.Caret({Vec2(0), box}).min;
    // One infinity or NaN spoils the whole sum, so a single test covers all four measures.
    Require(std::isfinite(caret.x + caret.y + block.PreferredWidth() + block.PreferredHeight(box.x)),
            "measures are finite");
  }
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeMarkupTarget() { return std::make_unique<MarkupTarget>(); }
