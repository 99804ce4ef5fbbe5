/*
 * Breaks shaped text into lines, shrinks or cuts it to fit a box, and places each glyph. Measure
 * stops after breaking the lines; Make goes on to choose a size, align the lines, add an ellipsis
 * and set the caret. The work is done in ems, with the box divided by the type size, and results
 * are multiplied back at the end. Glyphs stay in reading order until their line is settled, since
 * only then can right-to-left parts be turned round.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// In ems. Lines are equally high in every font, so a translation never moves its neighbours.
constexpr float kLineHeight = 1.2f;
constexpr float kTopToBaseline = 0.97f;  // centres the capitals
/// Lets a text fit the box that was made from its own measure.
constexpr float kSlack = 0.005f;

using Break = GlyphCluster::Break;

/// Clusters from `first` up to `end`, without the blanks that close the line.
struct Line {
  std::size_t first = 0, end = 0;
  float width = 0;
};

struct Lines {
  std::vector<Line> lines;
  float widest = 0;
  bool splitsWord = false;
};

Line MakeLine(const ShapedText& text, std::size_t first, std::size_t end) {
  while (end > first && text.clusters[end - 1].isBlank) --end;
  Line line{first, end};
  for (std::size_t i = first; i < end; ++i) line.width += text.clusters[i].advance;
  return line;
}

// Fills lines greedily. `first` starts the line, `lastChance` is the last place it may end, and
// `next` is the cluster being tried. Without wrapping the limit is infinite and only forced breaks
// count.
Lines BreakLines(const ShapedText& text, const TextStyle& style, float widthInEms) {
  const float limit = style.wrap ? widthInEms + kSlack : std::numeric_limits<float>::infinity();
  Lines result;
  std::size_t first = 0, lastChance = 0, next = 0;
  float width = 0;
  const auto endLineAt = [&](std::size_t end) {
    result.lines.push_back(MakeLine(text, first, end));
    result.widest = std::max(result.widest, result.lines.back().width);
    // Going back to `end` measures the clusters after the break again, as part of the new line.
    first = lastChance = next = end;
    width = 0;
  };

  while (next < text.clusters.size()) {
    const GlyphCluster& cluster = text.clusters[next];
    width += cluster.advance;
    // Blanks may hang over the edge. Requiring next > first puts at least one cluster on a line,
    // so even a width of 0 comes to an end.
    if (width > limit && !cluster.isBlank && next > first) {
      result.splitsWord |= lastChance == first;
      // With clusters 1 em wide and a width of 5, "ab cdef" runs over at "e" and goes back to the
      // chance after the blank. Without a chance, the word is split at `next`.
      endLineAt(lastChance > first ? lastChance : next);
      continue;
    }
    ++next;
    if (cluster.breakAfter == Break::Allowed) lastChance = next;
    if (cluster.breakAfter == Break::Forced) endLineAt(next);
  }
  // The last line is added even when empty, so an empty text has one line and a closing newline
  // opens another.
  endLineAt(next);
  return result;
}

// Needs at least one line, since lineCount is unsigned. Two lines at spacing 1.5 are 1.2 * 2.5 = 3
// ems high.
float HeightOf(std::size_t lineCount, const TextStyle& style) {
  return kLineHeight * (1 + float(lineCount - 1) * style.lineSpacing);
}

bool Fits(const Lines& broken, const TextStyle& style, Vec2 boxInEms) {
  return broken.widest <= boxInEms.x + kSlack && HeightOf(broken.lines.size(), style) <= boxInEms.y + kSlack;
}

/// The largest size, in whole steps down from the style's, at which the text fits with its words whole.
float ShrunkSize(const ShapedText& text, const TextStyle& style, Vec2 boxSize) {
  // The least size is kept between 1 and the style's own, unless that is smaller than 1.
  const float least = std::min(std::max(style.leastSize, 1.0f), style.size);
  const auto fitsAt = [&](float size) {
    const Lines broken = BreakLines(text, style, boxSize.x / size);
    return Fits(broken, style, boxSize / size) && !broken.splitsWord;
  };
  if (fitsAt(style.size)) return style.size;

  // Halves the range between a step count that fails and one taken as enough. From 20 down to 10,
  // if 16 is the largest that fits, it tries 15, 18, 17 and 16. The least size itself is not
  // tested and is the answer when nothing fits.
  int tooFewSteps = 0, enoughSteps = int(std::ceil(style.size - least));
  while (enoughSteps - tooFewSteps > 1) {
    const int steps = (tooFewSteps + enoughSteps) / 2;
    (fitsAt(style.size - float(steps)) ? enoughSteps : tooFewSteps) = steps;
  }
  // The last whole step can pass a fractional least size, so it is held there.
  return std::max(style.size - float(enoughSteps), least);
}

std::vector<ShapedGlyph> GlyphsOf(const ShapedText& text, const Line& line) {
  // Guards the index end - 1, which an empty line does not have.
  if (line.first == line.end) return {};
  return {text.glyphs.begin() + std::ptrdiff_t(text.clusters[line.first].firstGlyph),
          text.glyphs.begin() + std::ptrdiff_t(text.clusters[line.end - 1].glyphsEnd)};
}

std::vector<ShapedGlyph> GlyphsWithEllipsis(const ShapedText& text, Line line, bool bold, float width) {
  const TextSpan dots{"…"};
  const ShapedText ellipsis = ShapedText::Shape({&dots, 1}, bold);
  // Clusters are dropped from the end until the dots fit. In a box narrower than the dots, they
  // stand alone.
  const float room = width - MakeLine(ellipsis, 0, ellipsis.clusters.size()).width;
  while (line.end > line.first && line.width > room) line.width -= text.clusters[--line.end].advance;

  // Making the line again removes blanks uncovered by the cut, so the dots touch the last word.
  std::vector<ShapedGlyph> glyphs = GlyphsOf(text, MakeLine(text, line.first, line.end));
  for (ShapedGlyph glyph : ellipsis.glyphs) {
    if (!glyphs.empty()) glyph.color = glyphs.back().color;
    glyphs.push_back(glyph);
  }
  return glyphs;
}

// Reverses each unbroken stretch of right-to-left glyphs and leaves the rest: a b 1 2 3, with the
// digits standing for such glyphs, becomes a b 3 2 1.
void PutInVisualOrder(std::vector<ShapedGlyph>& glyphs) {
  for (auto start = glyphs.begin(); start != glyphs.end();) {
    start = std::ranges::find(start, glyphs.end(), true, &ShapedGlyph::rightToLeft);
    const auto end = std::ranges::find(start, glyphs.end(), false, &ShapedGlyph::rightToLeft);
    std::reverse(start, end);
    start = end;
  }
}

}  // namespace

Vec2 TextLayout::Measure(const ShapedText& text, const TextStyle& style, float width) {
  if (!(style.size > 0)) return Vec2(0);
  const Lines broken = BreakLines(text, style, width / style.size);
  return Vec2(broken.widest, HeightOf(broken.lines.size(), style)) * style.size;
}

TextLayout TextLayout::Make(const ShapedText& text, const TextStyle& style, Vec2 boxSize) {
  TextLayout layout;
  if (!(style.size > 0)) return layout;
  layout.size = style.shrinkToFit ? ShrunkSize(text, style, boxSize) : style.size;
  const Vec2 box = boxSize / layout.size;
  const Lines broken = BreakLines(text, style, box.x);
  // Judged before lines are hidden or cut, so a text with an ellipsis still counts as overflowing.
  layout.overflows = !text.glyphs.empty() && !Fits(broken, style, box);

  std::size_t shown = broken.lines.size();
  while (style.ellipsis && shown > 1 && HeightOf(shown, style) > box.y + kSlack) --shown;

  // y points up from the bottom of the box. A box 5 high with text 2.4 high and a share of one
  // half puts the top at 3.7.
  const float top = box.y - (box.y - HeightOf(shown, style)) * ShareBefore(style.vertical);
  for (std::size_t i = 0; i < shown; ++i) {
    const Line& line = broken.lines[i];
    const bool hidesLines = i + 1 == shown && shown < broken.lines.size();
    // Dots go on a line that is too wide, and on the last one shown when others are hidden below
    // it.
    const bool isCut = style.ellipsis && (hidesLines || line.width > box.x + kSlack);
    std::vector glyphs = isCut ? GlyphsWithEllipsis(text, line, style.bold, box.x) : GlyphsOf(text, line);
    PutInVisualOrder(glyphs);

    float width = 0;
    // Added up again because the ellipsis may have changed the line's width.
    for (const ShapedGlyph& glyph : glyphs) width += glyph.advance;
    const float lineTop = top - float(i) * kLineHeight * style.lineSpacing;
    Vec2 pen((box.x - width) * ShareBefore(style.horizontal), lineTop - kTopToBaseline);
    for (const ShapedGlyph& glyph : glyphs) {
      layout.glyphs.push_back({glyph.font, glyph.index, (pen + glyph.offset) * layout.size, glyph.color});
      pen.x += glyph.advance;
    }

    // The caret stands after the blanks that close the text.
    if (i + 1 == broken.lines.size() && !isCut) {
      for (std::size_t c = line.end; c < text.clusters.size(); ++c) pen.x += text.clusters[c].advance;
    }
    // Overwritten for each line, so the last one shown keeps the caret.
    layout.caret = {Vec2(pen.x, lineTop - kLineHeight) * layout.size, Vec2(pen.x, lineTop) * layout.size};
  }
  return layout;
}
