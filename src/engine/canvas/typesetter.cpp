// Text through Pango and Cairo.
#include "engine/canvas/typesetter.h"

#include <pango/pangocairo.h>

#include "engine/base/numbers.h"
#include "engine/base/run_state.h"

namespace engine {
namespace {

// Every text is shaped at this size and scaled, so that fonts are looked up once and not for every size.
constexpr float kShapingSize = 64;
// In font sizes. Fixed, because some fallback fonts claim lines twice as tall as their letters need.
constexpr float kLineHeight = 1.2f;
// A wrapped text shrinks by this factor until it fits: nearer to 1 fills the box better but shapes more often.
constexpr float kShrinkStep = 0.94f;
// In canvas units. A text this much larger than its box still counts as fitting, and `Try` widens
// the line by half of it, so that rounding does not break a line that just fits.
constexpr float kFitSlack = 0.5f;
// Each step halves a range that starts at half the width, so four settle it to within a
// thirty-second: for a width of 320 the range shrinks from 160 to 10.
constexpr int kBalanceSteps = 4;
// The rounded Latin face is light even in bold, so its letters are grown by this much to match the fallback fonts.
constexpr float kLatinSpread = 0.018f * kShapingSize;

// One context for each direction.
class Contexts {
 public:
  Contexts() : leftToRight_(Make(PANGO_DIRECTION_LTR)), rightToLeft_(Make(PANGO_DIRECTION_RTL)) {}
  PangoContext* For(const TextStyle& style) const { return (style.rightToLeft ? rightToLeft_ : leftToRight_).get(); }

 private:
  using Handle = std::unique_ptr<PangoContext, decltype(&g_object_unref)>;

  static Handle Make(PangoDirection direction) {
    Handle context(pango_font_map_create_context(pango_cairo_font_map_get_default()), g_object_unref);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    // Hinted metrics would round the advances at the shaping size, and that error would then be
    // scaled along with the text. Unhinted ones stay proportional at every font size.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context.get(), false);
    pango_context_set_base_dir(context.get(), direction);
    // Without this Pango would take the language from the process's locale, and the same text
    // could look different on another machine. A style's own language overrides it in
    // `SetContent`.
    pango_context_set_language(context.get(), pango_language_from_string("en"));
    return context;
  }

  Handle leftToRight_, rightToLeft_;
};

// The ending of the Noto Sans CJK family's name. Whatever is not matched here, an empty tag
// included, gets "SC".
std::string_view CjkRegion(std::string_view language) {
  if (language.starts_with("ja")) return "JP";
  if (language.starts_with("ko")) return "KR";
  return language == "zh-TW" || language == "zh-Hant" ? "TC" : "SC";
}

void SetFont(PangoLayout* layout, const TextStyle& style) {
  // Pango tries the families in this order for letters that the first one lacks.
  const std::string families =
      style.font + ",Noto Sans,Noto Sans Arabic,Noto Sans Thai,Noto Sans CJK " + std::string(CjkRegion(style.language));
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, families.c_str());
  pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
  // An absolute size is in device units, not points, so the display's resolution has no say in it.
  pango_font_description_set_absolute_size(font, kShapingSize * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
}

// Markup that does not parse is shown as it stands.
void SetContent(PangoLayout* layout, const std::string& text, const TextStyle& style) {
  using OwnedText = std::unique_ptr<char, decltype(&g_free)>;
  // Pango needs valid UTF-8. Broken bytes become replacement characters, and the text ends at its
  // first null byte.
  const OwnedText valid(g_utf8_make_valid(text.c_str(), -1), g_free);
  PangoAttrList* attributes = nullptr;
  char* stripped = nullptr;
  // On failure both outputs stay null, and the code below then falls back to the unparsed text and
  // a fresh attribute list.
  if (style.markup) pango_parse_markup(valid.get(), -1, 0, &attributes, &stripped, nullptr, nullptr);
  const OwnedText plain(stripped, g_free);
  pango_layout_set_text(layout, plain ? plain.get() : valid.get(), -1);

  if (!attributes) attributes = pango_attr_list_new();
  // In Pango's units at the shaping size: 64 * 1.2 is 76.8 for each line, which comes to 52.8
  // canvas units once scaled to a font size of 44.
  const int lineHeight = RoundToInt(kShapingSize * kLineHeight * style.lineSpacing * PANGO_SCALE);
  pango_attr_list_insert(attributes, pango_attr_line_height_new_absolute(lineHeight));
  if (!style.language.empty()) {
    pango_attr_list_insert(attributes, pango_attr_language_new(pango_language_from_string(style.language.c_str())));
  }
  // The layout takes its own reference to the list, so ours is dropped next.
  pango_layout_set_attributes(layout, attributes);
  pango_attr_list_unref(attributes);
}

// These rectangles are at the shaping size, with y down.
Rect ToRect(PangoRectangle area) {
  return Rect::FromSize(Vec2(area.x, area.y) / float{PANGO_SCALE}, Vec2(area.width, area.height) / float{PANGO_SCALE});
}

// The area that the lines take up by their advances and line heights. It places and measures the
// block, whereas `InkArea` bounds what is actually drawn and may reach beyond it.
Rect LogicalArea(PangoLayout* layout) {
  PangoRectangle area;
  pango_layout_get_extents(layout, nullptr, &area);
  return ToRect(area);
}

Rect InkArea(PangoLayout* layout) {
  PangoRectangle area;
  pango_layout_get_extents(layout, &area, nullptr);
  return ToRect(area);
}

// Digits, spaces and punctuation are Common and do not count against a text, so "Level 5!" is
// Latin, as is an empty text. A single letter of another script makes the whole text not Latin.
bool IsLatin(const char* text) {
  for (; *text; text = g_utf8_next_char(text)) {
    const GUnicodeScript script = g_unichar_get_script(g_utf8_get_char(text));
    if (script != G_UNICODE_SCRIPT_LATIN && script != G_UNICODE_SCRIPT_COMMON) return false;
  }
  return true;
}

void SetSource(cairo_t* cairo, Colour colour) { cairo_set_source_rgba(cairo, colour.r, colour.g, colour.b, colour.a); }

// The letters grown by `spread`. Painted as a group, so that a see-through colour does not darken where they overlap.
void PaintSilhouette(cairo_t* cairo, PangoLayout* layout, Vec2 position, float spread, Colour colour) {
  cairo_push_group(cairo);
  SetSource(cairo, colour.WithAlpha(1));
  cairo_move_to(cairo, position.x, position.y);
  pango_cairo_layout_path(cairo, layout);
  // A stroke lies half inside its path, so it must be twice as wide as the growth wanted outside.
  // At zero spread it draws nothing and only the fill remains.
  cairo_set_line_width(cairo, 2 * spread);
  cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cairo);
  cairo_fill(cairo);
  cairo_pop_group_to_source(cairo);
  cairo_paint_with_alpha(cairo, colour.a);
}

}  // namespace

void Typesetter::Release::operator()(PangoLayout* layout) const { g_object_unref(layout); }

// Keeps a reference to `style`, which must outlive this object because the later calls still read
// it.
Typesetter::Typesetter(const std::string& text, const TextStyle& style)
    : style_(style), layout_(pango_layout_new(RunState<Contexts>().For(style))) {
  SetFont(layout_.get(), style);
  SetContent(layout_.get(), text, style);
  // Pango would otherwise guess each paragraph's direction from its letters and override the one
  // that the style chose through its context.
  pango_layout_set_auto_dir(layout_.get(), false);
  const PangoAlignment start = style.rightToLeft ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT;
  pango_layout_set_alignment(layout_.get(), style.alignment.x < 0.25f   ? start
                                            : style.alignment.x > 0.75f ? PANGO_ALIGN_RIGHT
                                                                        : PANGO_ALIGN_CENTER);
}

// Sets the layout up for `fit`. The layout remembers only the last fit applied, which after a
// search may be a rejected one, so whatever reads or draws a given fit must call this first.
void Typesetter::Apply(const TextFit& fit) {
  const float scale = fit.fontSize / kShapingSize;
  // The width is converted to the shaping size: 220 canvas units at font size 44 become 320. It is
  // rounded up so that the line is never narrower than asked, and -1 turns wrapping off.
  pango_layout_set_width(layout_.get(), fit.lineWidth ? CeilToInt(*fit.lineWidth / scale * PANGO_SCALE) : -1);
  pango_layout_set_wrap(layout_.get(), fit.splitsWords ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
}

// Lays the text out at one size and reports its measure. The outline takes room at both sides, so
// it is taken off the width before wrapping and added to the size afterwards.
TextFit Typesetter::Try(float fontSize, std::optional<float> width, bool splitWords) {
  const float outlines = 2 * OutlineAt(fontSize);
  TextFit fit{.fontSize = fontSize, .splitsWords = splitWords};
  if (width) fit.lineWidth = std::max(*width - outlines + kFitSlack / 2, 1.f);
  Apply(fit);
  fit.size = LogicalArea(layout_.get()).Size() * (fontSize / kShapingSize) + Vec2(outlines, 0);
  return fit;
}

// Words are not split here, so a long one can make the result wider than `width`.
Vec2 Typesetter::Measure(std::optional<float> width) { return Try(style_.fontSize, width, false).size; }

TextFit Typesetter::FitInto(Vec2 box) {
  const auto fits = [&](const TextFit& fit) {
    return fit.size.x <= box.x + kFitSlack && fit.size.y <= box.y + kFitSlack;
  };
  // A minimum above the font size must not enlarge the text: a font size of 18 with a minimum of
  // 22 stays at 18.
  const float smallest = std::min(std::max(style_.minFontSize, 1.f), style_.fontSize);
  TextFit fit = Try(style_.fontSize, style_.wrap ? std::optional(box.x) : std::nullopt, false);
  if (style_.wrap) {
    while (!fits(fit) && fit.fontSize > smallest) {
      // Sizes run 44, 41.4, 38.9 and so on. The last step lands exactly on `smallest`, which ends
      // the loop.
      fit = Try(std::max(fit.fontSize * kShrinkStep, smallest), box.x, false);
    }
    if (!fits(fit)) fit = Try(smallest, box.x, true);
  } else if (!fits(fit)) {
    // Without wrapping the size is proportional to the font size, so one step is enough: a text
    // 400 wide in a box of 200 goes from 44 to 22. The lower bound of 1 keeps an empty text from
    // dividing by zero.
    const Vec2 ratio = box / glm::max(fit.size, 1.f);
    fit = Try(std::max(style_.fontSize * std::min(ratio.x, ratio.y), smallest), std::nullopt, false);
  }
  // A wrapped text that overflows has already been tried with split words, so it never reaches
  // `Balance`, whose fits do not carry this flag.
  fit.overflows = !fits(fit);
  const bool centred = std::abs(style_.alignment.x - 0.5f) <= 0.25f;
  return style_.wrap && centred && !fit.splitsWords ? Balance(fit, box.x) : fit;
}

// A binary search between a width that keeps the height and one taken as too narrow. It relies on
// the layout still holding `fit`, since it reads the line count from there.
TextFit Typesetter::Balance(TextFit fit, float width) {
  if (pango_layout_get_line_count(layout_.get()) < 2) return fit;
  float tooNarrow = width / 2;
  for (int step = 0; step < kBalanceSteps; ++step) {
    const float middle = (tooNarrow + width) / 2;
    const TextFit narrower = Try(fit.fontSize, middle, false);
    const bool asTall = narrower.size.y <= fit.size.y + kFitSlack;
    (asTall ? width : tooNarrow) = middle;
    if (asTall) fit = narrower;
  }
  return fit;
}

bool Typesetter::HasMissingGlyphs() const { return pango_layout_get_unknown_glyphs_count(layout_.get()) > 0; }

Rect Typesetter::EndCaret(const TextFit& fit) {
  Apply(fit);
  PangoRectangle cursor;
  // Pango counts positions in bytes of the text it holds, which may differ from the text passed in
  // once tags are stripped or bytes replaced.
  const auto length = static_cast<int>(std::string_view(pango_layout_get_text(layout_.get())).size());
  pango_layout_get_cursor_pos(layout_.get(), length, &cursor, nullptr);
  const Vec2 middle = (ToRect(cursor).Centre() - LogicalArea(layout_.get()).min) * (fit.fontSize / kShapingSize);
  // The caret has no width and is one font size tall, centred on its line: at size 44, with the
  // middle 26.4 below the top, it spans -48.4 to -4.4.
  return Rect::FromSize({middle.x + OutlineAt(fit.fontSize), -middle.y - fit.fontSize / 2}, {0, fit.fontSize});
}

Typesetter::Picture Typesetter::Rasterise(const TextFit& fit, Colour colour, float pixelScale, int largestSide) {
  Apply(fit);
  PangoLayout* layout = layout_.get();
  // Outline and shadow are given for the full font size, so they are converted with that and not
  // with the fitted size. An outline of 4 at 44 becomes 5.8 here, and 2 canvas units when the text
  // is drawn at 22.
  const float toShaping = kShapingSize / style_.fontSize, toPixels = fit.fontSize / kShapingSize * pixelScale;
  const float outline = style_.outlineWidth * toShaping;
  const Vec2 shadow = style_.shadowOffset * Vec2(toShaping, -toShaping);
  const Vec2 origin = Vec2(outline, 0) - LogicalArea(layout).min;

  const float spread = IsLatin(pango_layout_get_text(layout)) ? kLatinSpread : 0;
  const Rect ink = InkArea(layout).Outset(Edges::All(std::max(outline, spread)));
  // The bitmap covers the letters and their shifted shadow together, with a pixel to spare on each
  // side for soft edges.
  const Vec2i low = glm::floor((origin + ink.min + glm::min(shadow, 0.f)) * toPixels) - 1.f;
  const Vec2i high = glm::ceil((origin + ink.max + glm::max(shadow, 0.f)) * toPixels) + 1.f;
  // An empty text still gets a bitmap of at least one pixel. One that exceeds `largestSide` is cut
  // at the right and bottom, since `low` stays where it is.
  Picture picture{Bitmap(glm::clamp(high - low, 1, largestSide)), low};
  picture.bitmap.Paint([&](cairo_t* cairo) {
    // The shift comes before the scale because `low` is in pixels, while everything drawn below is
    // in shaping units.
    cairo_translate(cairo, -low.x, -low.y);
    cairo_scale(cairo, toPixels, toPixels);
    if (shadow != Vec2{}) PaintSilhouette(cairo, layout, origin + shadow, outline, style_.shadowColour);
    if (outline > 0) PaintSilhouette(cairo, layout, origin, outline, style_.outlineColour);
    // Only Pango knows the colours of markup, but it puts glyphs on whole pixels, a little off centre in their outline.
    if (!style_.markup) return PaintSilhouette(cairo, layout, origin, spread, colour);
    SetSource(cairo, colour);
    cairo_move_to(cairo, origin.x, origin.y);
    pango_cairo_show_layout(cairo, layout);
  });
  return picture;
}

}  // namespace engine
