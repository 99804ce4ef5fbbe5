/*
 * Joins the spans into one UTF-16 text, splits it into runs of one font and script, and has
 * HarfBuzz shape each run. The glyphs are grouped into clusters that say whether a line may end
 * after them. Positions in the joined text tie the steps together: runs, colours, HarfBuzz
 * clusters and line breaks all count in its units.
 */
#include "engine/text/ShapedText.h"

#include <hb.h>
#include <unicode/uchar.h>

#include "engine/text/Font.h"
#include "engine/text/Fonts.h"
#include "engine/text/IcuText.h"

namespace {

/// A stretch of one font and one script, in UTF-16 units.
struct Run {
  int start = 0, end = 0;
  const Font* font = nullptr;
  hb_script_t script = HB_SCRIPT_COMMON;
};

struct Source {
  icu::UnicodeString units;
  std::vector<std::optional<Color>> colors;  // one for each unit
};

// Joining first lets shaping and line breaking see across a colour change, so a tag inside a word
// does not split it.
Source Join(std::span<const TextSpan> spans) {
  Source source;
  for (const TextSpan& span : spans) {
    source.units += IcuText::FromUtf8(span.text);
    // Only the units just added take this span's colour; those before keep theirs.
    source.colors.resize(source.units.length(), span.color);
  }
  // Fonts show control characters as boxes.
  for (int i = 0; i < source.units.length(); ++i) {
    const char16_t unit = source.units[i];
    // One unit replaces one, so the colours still match. The newline stays, as BreakAt looks for
    // it.
    if (unit != '\n' && u_charType(unit) == U_CONTROL_CHAR) source.units.setCharAt(i, ' ');
  }
  return source;
}

bool IsNeutral(hb_script_t script) { return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED; }

std::vector<Run> SplitIntoRuns(const icu::UnicodeString& units, bool bold) {
  std::vector<Run> runs;
  icu::BreakIterator& characters = IcuText::CharactersOf(units);
  for (int start = 0, end = 0; (end = characters.next()) != icu::BreakIterator::DONE; start = end) {
    const std::u32string character = IcuText::CodePoints(units.tempSubStringBetween(start, end));
    const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), character.front());
    Run* last = runs.empty() ? nullptr : &runs.back();
    // A blank stays in its run, so that the words of a right-to-left name keep their order.
    const bool staysInRun = last && last->font && !last->font->IsColored() && character == U" ";
    const Font* font = staysInRun ? last->font : Fonts::For(character, bold);

    // Spaces, digits and punctuation have no script of their own and join either side. "3 km" in
    // one font starts as a common run and becomes Latin at the "k".
    if (last && last->font == font &&
        (IsNeutral(script) || IsNeutral(last->script) || script == last->script)) {
      last->end = end;
      if (!IsNeutral(script)) last->script = script;
    } else {
      runs.push_back({start, end, font, script});
    }
  }
  return runs;
}

// `position` is where a cluster ends, so it is at least 1. At the end of the text, units[position]
// gives 0xFFFF, which is not Hangul.
GlyphCluster::Break BreakAt(icu::BreakIterator& lines, const icu::UnicodeString& units, int position) {
  if (units[position - 1] == '\n') return GlyphCluster::Break::Forced;
  // Korean may break inside a word, but reads better when it does not.
  const auto isHangul = [&](int at) { return ublock_getCode(units[at]) == UBLOCK_HANGUL_SYLLABLES; };
  if (!lines.isBoundary(position) || (isHangul(position - 1) && isHangul(position))) {
    return GlyphCluster::Break::Never;
  }
  return GlyphCluster::Break::Allowed;
}

void AppendRun(ShapedText& shaped, const Source& source, const Run& run, icu::BreakIterator& lines) {
  const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer(hb_buffer_create(), hb_buffer_destroy);
  // The whole text goes in with the run's range, so HarfBuzz sees the neighbouring letters and its
  // cluster values index the whole text.
  hb_buffer_add_utf16(buffer.get(), reinterpret_cast<const std::uint16_t*>(source.units.getBuffer()),
                      source.units.length(), run.start, run.end - run.start);
  const bool rightToLeft = hb_script_get_horizontal_direction(run.script) == HB_DIRECTION_RTL;
  hb_buffer_set_script(buffer.get(), run.script);
  hb_buffer_set_direction(buffer.get(), rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_shape(run.font->Shaper(), buffer.get(), nullptr, 0);
  // HarfBuzz gives right-to-left glyphs in visual order. Reversing restores reading order, so
  // cluster values rise; TextLayout turns them round again once lines are known.
  if (rightToLeft) hb_buffer_reverse(buffer.get());

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  const float scale = run.font->EmsPerUnit();
  for (unsigned i = 0; i < count;) {
    const int start = int(infos[i].cluster);
    GlyphCluster& cluster = shaped.clusters.emplace_back();
    cluster.firstGlyph = shaped.glyphs.size();
    cluster.isBlank = u_isUWhiteSpace(source.units[start]);
    // Glyphs with one cluster value belong together. A ligature of units 0 and 1 is one cluster,
    // takes the colour of unit 0, and is followed by cluster 2.
    for (; i < count && int(infos[i].cluster) == start; ++i) {
      // A newline keeps its cluster, which carries the forced break, but has no glyph and no
      // width.
      if (source.units[start] == '\n') continue;
      const float advance = float(places[i].x_advance) * scale;
      const Vec2 offset = Vec2(places[i].x_offset, places[i].y_offset) * scale;
      shaped.glyphs.push_back(
          {run.font, infos[i].codepoint, advance, offset, source.colors[start], rightToLeft});
      cluster.advance += advance;
    }
    cluster.glyphsEnd = shaped.glyphs.size();
    cluster.breakAfter = BreakAt(lines, source.units, i < count ? int(infos[i].cluster) : run.end);
  }
}

}  // namespace

ShapedText ShapedText::Shape(std::span<const TextSpan> spans, bool bold) {
  const Source source = Join(spans);
  // Stays valid through the loop because SplitIntoRuns uses the other iterator. Asking for line
  // breaks of another text meanwhile would redirect it.
  icu::BreakIterator& lines = IcuText::LineBreaksOf(source.units);
  ShapedText shaped;
  for (const Run& run : SplitIntoRuns(source.units, bold)) {
    if (run.font) AppendRun(shaped, source, run, lines);
  }
  return shaped;
}
