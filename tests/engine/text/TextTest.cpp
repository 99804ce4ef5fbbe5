/*
 * Checks how text becomes glyphs and pixels, from shaping, line breaking and fitting to markup,
 * the caret and the glyph atlas. The fixture's helpers reduce each question to something
 * countable: the measures of a TextBlock, the glyphs of a freshly shaped text, or the pixels of a
 * screenshot. The language set in Fonts is shared state that steers the choice of font, so a test
 * that compares languages shapes its text again after each change. Boxes and screenshots both
 * count y upward.
 */
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/text/Font.h"
#include "engine/text/Fonts.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextBlock.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Unicode.h"
#include "support/EngineTest.h"

namespace {

// At size 40 a line is 48 high. The expected line counts and fitted sizes below rest on this ratio
// of 1.2.
constexpr float kSize = 40, kLine = 48;

class TextTest : public EngineTest {
 protected:
  static float Width(std::string_view text) { return TextBlock(text, {.size = kSize}).PreferredWidth(); }
  // Gets the count from the height, as 96 / 48 gives 2. Rounding absorbs float error.
  static long LineCount(std::string_view text, float width) {
    return std::lround(TextBlock(text, {.size = kSize}).PreferredHeight(width) / kLine);
  }
  static ShapedText Shape(std::string_view text) { return ShapedText::Shape(Markup::Parse(text), true); }

  /// The bounds of the pixels that show `ink` when the block is drawn in white on black.
  Rect InkBounds(const TextBlock& block, const Rect& box, Color ink = colors::kWhite) {
    // The handler refers to the caller's block and box, so it must be disconnected before they go.
    // Left connected, it would also paint into the next screenshot. The black fill covers what the
    // scene has drawn.
    Renderer::Current().onOverlay.Connect(*this, [&](Painter& painter) {
      painter.DrawRect(painter.Clip(), Mat4(1), colors::kBlack);
      block.Draw(painter, Mat4(1), box, colors::kWhite);
    });
    const Picture shot = *Renderer::Current().Screenshot();
    Renderer::Current().onOverlay.Disconnect(*this);

    // Starts inside out, so that the first matching pixel sets both corners. Without a match it
    // stays so and counts as empty.
    Rect bounds{Vec2(kArea), Vec2(0)};
    for (int y = 0; y < kArea; ++y) {
      for (int x = 0; x < kArea; ++x) {
        const Color seen = shot.At(x, y);
        if (glm::distance(Vec3(seen.r, seen.g, seen.b), Vec3(ink.r, ink.g, ink.b)) > 0.3f) continue;
        // The far corner is exclusive: a lone pixel at x = 5 gives the bounds 5 to 6.
        bounds = {glm::min(bounds.min, Vec2(x, y)), glm::max(bounds.max, Vec2(x + 1, y + 1))};
      }
    }
    return bounds;
  }
  // Only this corner of the screen is searched, so a test's box must lie within 300 by 300 pixels.
  static constexpr int kArea = 300;
};

TEST_F(TextTest, EveryScriptIsShapedWithoutAMissingGlyph) {
  for (const char* text : {"Größe İş", "Tiếng Việt ở đây", "Счёт", "सर्वश्रेष्ठ।", "简体繁體", "つづける、カナ",
                           "한국어", "🇻🇳 ★ ×", "ไทย مرحبا"}) {
    EXPECT_EQ(Fonts::MissingGlyphs(text), U"") << text;
    const ShapedText shaped = Shape(text);
    // Index 0 is the glyph a font shows for a character it lacks.
    EXPECT_THAT(shaped.glyphs, testing::Each(testing::Field(&ShapedGlyph::index, testing::Ne(0)))) << text;
  }
  // The private code point has no glyph and is reported, while the line feed needs none and is
  // not.
  EXPECT_EQ(Fonts::MissingGlyphs("a\U0010FFFD\n"), U"\U0010FFFD");
  // Three code points, consonant, virama and consonant, join into a single glyph.
  EXPECT_EQ(Shape("क्ष").glyphs.size(), 1);
  ASSERT_EQ(Shape("🇯🇵").glyphs.size(), 1);
  EXPECT_TRUE(Shape("🇯🇵").glyphs[0].font->IsColored());
}

TEST_F(TextTest, TheLanguageChoosesTheFormOfSharedIdeographs) {
  // Both shapings use the same code point, so only the language can account for a different index.
  const unsigned chinese = Shape("直").glyphs.at(0).index;
  Fonts::SetLanguage("Japanese");
  EXPECT_NE(Shape("直").glyphs.at(0).index, chinese);
}

TEST_F(TextTest, CyrillicIsDrawnUprightAndRussianInOneFace) {
  const auto fileOf = [](std::string_view text) { return Shape(text).glyphs.at(0).font->File(); };
  const std::string rounded = fileOf("a");
  ASSERT_THAT(rounded, testing::HasSubstr("Comfortaa"));
  EXPECT_NE(fileOf("д"), rounded) << "the rounded face draws д like a g";

  const TextBlock shown("Pulse 3D", {.size = kSize});
  const float width = shown.PreferredWidth();
  Fonts::SetLanguage("Russian");
  for (const char* text : {"a", "1", "Ж"}) EXPECT_EQ(fileOf(text), fileOf("д")) << text;
  // The block was measured before the change of language, so a new width proves that it does not
  // keep its old shaping.
  EXPECT_NE(shown.PreferredWidth(), width) << "a text already shown follows";
  Fonts::SetLanguage("English");
  EXPECT_EQ(fileOf("a"), rounded);
}

TEST_F(TextTest, LinesBreakWhereTheScriptAllows) {
  EXPECT_EQ(LineCount("one two three", Width("one two three")), 1);
  EXPECT_EQ(LineCount("one two three", Width("one two")), 2);
  // The lines are "one", an empty one, "two" and another empty one after the last line feed.
  EXPECT_EQ(LineCount("one\n\ntwo\n", 1000), 4);
  EXPECT_EQ(LineCount("", 1000), 1);
  // Even without any room a line takes one character, so breaking always ends.
  EXPECT_EQ(LineCount("abc", 0), 3);
  EXPECT_EQ(LineCount("歌曲歌曲", Width("歌曲")), 2);
  // The stop takes the ideograph before it along to the next line: 歌, then 曲。, then 歌.
  EXPECT_EQ(LineCount("歌曲。歌", Width("歌曲")), 3) << "a full stop never opens a line";
}

TEST_F(TextTest, ShrinksNoFurtherThanItMustAndKeepsWordsWhole) {
  const TextBlock block("Einstellungen", {.size = kSize, .shrinkToFit = true, .leastSize = 10});
  const float width = block.PreferredWidth();
  EXPECT_EQ(block.FittedSize({width, kLine}), kSize);
  // The height would allow many lines, so a size of 20 shows that the word is shrunk rather than
  // broken.
  EXPECT_EQ(block.FittedSize({width / 2, 500}), kSize / 2);
  // Here the height decides: 24 / 1.2 = 20.
  EXPECT_EQ(block.FittedSize({width, kLine / 2}), kSize / 2);
  EXPECT_FALSE(block.Overflows({width / 2, kLine}));
  // The size stops at leastSize, where a line is 12 high and no longer fits into 10.
  EXPECT_EQ(block.FittedSize({10, 10}), 10);
  EXPECT_TRUE(block.Overflows({10, 10}));
}

TEST_F(TextTest, AnEllipsisKeepsTheTextInsideItsBox) {
  const unsigned dots = Shape("…").glyphs.at(0).index;
  for (const bool wrap : {false, true}) {
    const TextStyle style{.size = kSize, .wrap = wrap, .ellipsis = true};
    const TextLayout layout = TextLayout::Make(Shape("A very long name of a song"), style, {200, 100});
    // Stays true although the cut text fits, so a caller can still tell that something was left
    // out.
    EXPECT_TRUE(layout.overflows);
    EXPECT_EQ(layout.glyphs.back().index, dots);
    EXPECT_LE(layout.caret.max.x, 200);
    EXPECT_GE(layout.caret.min.y, 0);
  }
}

TEST_F(TextTest, TheCaretFollowsBlanksAndChangesOfText) {
  TextBlock block("", {.size = kSize, .horizontal = HorizontalAlign::Left});
  const Rect box{{10, 0}, {500, kLine}};
  EXPECT_FLOAT_EQ(block.Caret(box).min.x, 10);
  block.SetText("ab");
  EXPECT_NEAR(block.Caret(box).min.x, 10 + Width("ab"), 0.01);
  block.SetText("ab ");
  // A trailing blank must move the caret on by more than 5 units, as the box starts at 10 and not
  // at 15.
  EXPECT_GT(block.Caret(box).min.x, 15 + Width("ab"));
}

TEST_F(TextTest, MarkupNestsAndWhatIsNoTagStaysText) {
  const ShapedText shaped = Shape("a<color=#00ffff80>b<color=red>c</color>d</color>e");
  std::vector<std::string> seen;
  for (const ShapedGlyph& glyph : shaped.glyphs) seen.push_back(glyph.color ? glyph.color->ToHex() : "");
  // A closing tag brings back the colour around it, so "d" looks like "b" again. A named colour is
  // opaque, and an empty entry means that the glyph has no colour of its own.
  EXPECT_THAT(seen, testing::ElementsAre("", "00FFFF80", "FF0000FF", "00FFFF80", ""));

  for (const char* text : {"1 < 2 > 0", "<color=nothing>x</color>", "<color=", "<color=>", "<<<"}) {
    EXPECT_EQ(TextBlock(text).PlainText(), text);
  }
  const std::string hostile = "<color=red>x</color>";
  EXPECT_EQ(TextBlock(hostile, {.markup = false}).PlainText(), hostile);
  EXPECT_NEAR(Width(Markup::Escape(hostile)),
              TextBlock(hostile, {.size = kSize, .markup = false}).PreferredWidth(), 4);
}

TEST_F(TextTest, DrawsAlignedAndColoured) {
  const Rect box{{20, 20}, {280, 280}};
  const Rect middle = InkBounds(TextBlock("HH", {.size = kSize}), box);
  EXPECT_LT(glm::distance(middle.Center(), box.Center()), 2);

  const TextBlock corner("H<color=red>H</color>", {kSize, true, HorizontalAlign::Right, VerticalAlign::Top});
  const Rect red = InkBounds(corner, box, colors::kRed);
  // The tolerance leaves room for the gap between the letter's ink and the edges of its line.
  EXPECT_LT(glm::distance(red.max, box.max), 12);
  EXPECT_LT(InkBounds(corner, box).max.x, red.min.x);

  const TextBlock outlined("HH", {.size = kSize, .outlineColor = colors::kBlue, .outlineWidth = 4});
  // An outline of 4 adds its width above and below, hence 8.
  EXPECT_NEAR(InkBounds(outlined, box, colors::kBlue).Height(), middle.Height() + 8, 1.5);
}

TEST_F(TextTest, InvalidBytesAndControlCharactersAreDrawnSafely) {
  using namespace std::string_literals;
  // Holds a byte that UTF-8 never uses, a lead byte without its successor, an encoded surrogate,
  // an accent and a sequence cut short. The s suffix matters: a plain literal would end at the
  // zero byte.
  const TextBlock block("a\xFF\xC3\0\t\r\n\xED\xA0\x80\u0301\xF0\x9F"s, {.size = kSize});
  EXPECT_FALSE(InkBounds(block, {{0, 0}, {kArea, kArea}}).IsEmpty());
}

TEST_F(TextTest, AFullAtlasStartsAfreshAndLetsGoOfItsTexture) {
  GlyphAtlas atlas(Texture::Format::Coverage, 128);
  const ShapedGlyph glyph = Shape("W").glyphs.at(0);
  atlas.Find({glyph.font, glyph.index, 20});
  // A weak pointer, so that the test itself does not keep the texture alive.
  const std::weak_ptr first = atlas.CurrentTexture();
  // Eighty sizes of a wide letter cannot share 128 by 128 pixels, so the atlas has to start over
  // on the way.
  for (int size = 20; size < 100; ++size) {
    const Rect uv = atlas.Find({glyph.font, glyph.index, size}).uv;
    EXPECT_TRUE(!uv.IsEmpty() && uv.max.x <= 1 && uv.max.y <= 1) << size;
  }
  EXPECT_TRUE(first.expired());
}

TEST(UnicodeTest, TreatsCharactersAsAReaderDoes) {
  EXPECT_EQ(Unicode::DropLastCharacter("ae\u0302\u0301"), "a");
  // Regional indicators count in pairs, so one step removes two code points.
  EXPECT_EQ(Unicode::DropLastCharacter("🇻🇳🇯🇵"), "🇻🇳");
  EXPECT_EQ(Unicode::DropLastCharacter(""), "");
  // The accented letter, the flag and the invalid byte count as one each.
  EXPECT_EQ(Unicode::CountCharacters("e\u0301🇯🇵\xFF"), 3);
  EXPECT_EQ(Unicode::FirstCharacters("曲e\u0301x", 2), "曲e\u0301");
  EXPECT_EQ(Unicode::FirstCharacters("曲x", 3), "曲x");
  EXPECT_EQ(Unicode::FoldCase("STRASSE Ё"), Unicode::FoldCase("Straße ё"));
  // Comparing bytes would put é after Z.
  EXPECT_LT(Unicode::Collate("élan", "Zebra"), 0);
}

}  // namespace
