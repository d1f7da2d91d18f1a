// What an SVG's markup says before it is drawn.
#include "engine/render/svg_markup.h"

#include <libxml/SAX2.h>
#include <libxml/parser.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/data.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"

namespace engine {
namespace {

// Counting each copy that a <use> makes. A picture that holds this many takes a tenth of a second or so to draw; the
// loader gives up only at half a million copies, after several seconds. The largest shipped picture holds about 900.
constexpr double kMostElements = 20'000;

constexpr std::string_view kXlink = "http://www.w3.org/1999/xlink";

std::string_view Text(const xmlChar* text) { return text ? reinterpret_cast<const char*>(text) : std::string_view(); }

// An element with an id, or the whole document: what its <use> elements copy, and the elements with ids within it.
struct Part {
  double elements = 0;
  std::vector<std::string> uses;
  std::vector<std::size_t> parts;
};

struct Markup {
  xmlParserCtxt* parser = nullptr;
  // As the parser keeps them, so that a name is known by its address.
  const xmlChar *id = nullptr, *use = nullptr, *href = nullptr;
  bool rootOnly = false;
  std::string root;
  std::optional<std::string> viewBox, width, height;
  std::string entity;
  int entityLine = 0;
  std::vector<Part> parts{1};
  // Each id with its part, in the order of the document.
  std::vector<std::pair<std::string, std::size_t>> ids;
  // The part that each open element counts in, outermost first.
  std::vector<std::size_t> open;
};

// Five entries each: the name, its prefix and namespace, and where its value starts and ends.
struct Attribute {
  std::string_view name, space, value;
};

Attribute AttributeAt(const xmlChar** attributes, int index) {
  const xmlChar* const* entry = attributes + static_cast<std::ptrdiff_t>(index) * 5;
  return {Text(entry[0]),
          Text(entry[2]),
          {reinterpret_cast<const char*>(entry[3]), static_cast<std::size_t>(entry[4] - entry[3])}};
}

void ReadRoot(Markup& markup, const xmlChar* name, int count, const xmlChar** attributes) {
  markup.root = Text(name);
  for (int i = 0; i < count; ++i) {
    const Attribute attribute = AttributeAt(attributes, i);
    if (!attribute.space.empty()) continue;
    if (attribute.name == "viewBox") markup.viewBox = attribute.value;
    if (attribute.name == "width") markup.width = attribute.value;
    if (attribute.name == "height") markup.height = attribute.value;
  }
}

void StartElement(void* context, const xmlChar* name, const xmlChar*, const xmlChar*, int, const xmlChar**, int count,
                  int, const xmlChar** attributes) {
  Markup& markup = *static_cast<Markup*>(context);
  if (markup.root.empty()) {
    ReadRoot(markup, name, count, attributes);
    if (markup.rootOnly) {
      xmlStopParser(markup.parser);
      return;
    }
  }
  // The parser counts the open elements, this one not yet among them: a callback at each end would cost more than the
  // rest of the reading together.
  markup.open.resize(static_cast<std::size_t>(std::max(markup.parser->nameNr, 0)));
  std::size_t part = markup.open.empty() ? 0 : markup.open.back();
  for (int i = 0; i < count; ++i) {
    if (attributes[i * 5] != markup.id || attributes[i * 5 + 2]) continue;
    const std::size_t own = markup.parts.size();
    const std::string_view id = AttributeAt(attributes, i).value;
    markup.parts.emplace_back();
    markup.parts[part].parts.push_back(own);
    markup.ids.emplace_back(id, own);
    part = own;
  }
  for (int i = 0; i < count && name == markup.use; ++i) {
    const Attribute attribute = AttributeAt(attributes, i);
    if (attributes[i * 5] == markup.href && (attribute.space.empty() || attribute.space == kXlink) &&
        attribute.value.starts_with('#')) {
      markup.parts[part].uses.emplace_back(attribute.value.substr(1));
    }
  }
  markup.parts[part].elements += 1;
  markup.open.push_back(part);
}

void NoteEntity(void* context, const xmlChar* name) {
  Markup& markup = *static_cast<Markup*>(context);
  if (!markup.entity.empty()) return;
  markup.entity = Text(name);
  markup.entityLine = xmlSAX2GetLineNumber(markup.parser);
}

// Streamed past rather than built into a tree, which costs more than three times as much.
Markup Read(std::string_view text, std::string_view source, bool rootOnly) {
  Markup markup;
  markup.rootOnly = rootOnly;
  xmlSAXHandler reader{};
  reader.initialized = XML_SAX2_MAGIC;
  reader.startElementNs = StartElement;
  // The loader would expand them, and a few nested ones make millions of copies.
  reader.entityDecl = [](void* context, const xmlChar* name, int, const xmlChar*, const xmlChar*, xmlChar*) {
    NoteEntity(context, name);
  };
  reader.getEntity = [](void* context, const xmlChar* name) -> xmlEntityPtr {
    NoteEntity(context, name);
    return nullptr;
  };
  // Kept quiet: the context's last error names the first fault.
  reader.serror = [](void*, xmlError*) {};
  const std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> parser(
      xmlCreatePushParserCtxt(&reader, &markup, nullptr, 0, nullptr), xmlFreeParserCtxt);
  if (!parser) throw AssetError(fmt::format("{}: no memory to read it", source));
  markup.parser = parser.get();
  const auto intern = [&](std::string_view name) {
    return xmlDictLookup(parser->dict, reinterpret_cast<const xmlChar*>(name.data()), static_cast<int>(name.size()));
  };
  markup.id = intern("id");
  markup.use = intern("use");
  markup.href = intern("href");
  xmlCtxtUseOptions(parser.get(), XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  xmlParseChunk(parser.get(), text.data(), static_cast<int>(text.size()), 1);
  if (!markup.entity.empty()) {
    throw AssetError(
        fmt::format("{}: line {}: the entity '{}': a picture may declare or use no entities, so write out "
                    "what it stands for",
                    source, markup.entityLine, markup.entity));
  }
  if (!rootOnly && !parser->wellFormed) {
    const xmlError* error = xmlCtxtGetLastError(parser.get());
    throw AssetError(
        fmt::format("{}: line {}: {}", source, error ? error->line : 0, error ? Trim(error->message) : "not XML"));
  }
  markup.parser = nullptr;
  return markup;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

void SkipSpace(std::string_view& text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
}

// Takes a number from the front of the text, as SVG writes one: a sign, digits with a fraction or without, and an
// exponent. A trailing point or a bare exponent makes none.
std::optional<float> TakeNumber(std::string_view& text) {
  std::size_t at = 0;
  const auto digits = [&] {
    const std::size_t from = at;
    while (at < text.size() && IsDigit(text[at])) ++at;
    return at > from;
  };
  if (text.starts_with('+') || text.starts_with('-')) ++at;
  const bool whole = digits();
  bool fraction = false;
  if (at < text.size() && text[at] == '.') {
    ++at;
    fraction = digits();
    if (!fraction) return std::nullopt;
  }
  if (!whole && !fraction) return std::nullopt;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    if (!digits()) return std::nullopt;
  }
  const auto number = ParseFloat(text.substr(0, at));
  if (number) text.remove_prefix(at);
  return number;
}

// Four numbers apart by spaces or a comma, as the loader reads them.
std::optional<std::array<float, 4>> ReadViewBox(std::string_view text) {
  std::array<float, 4> numbers{};
  SkipSpace(text);
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) {
      SkipSpace(text);
      if (!text.empty() && text.front() == ',') text.remove_prefix(1);
      SkipSpace(text);
    }
    const auto number = TakeNumber(text);
    if (!number) return std::nullopt;
    numbers[i] = *number;
  }
  SkipSpace(text);
  if (!text.empty()) return std::nullopt;
  return numbers;
}

// A positive number of pixels, with "px" or without.
std::optional<float> ReadLength(std::string_view text) {
  text = Trim(text);
  if (text.ends_with("px")) text.remove_suffix(2);
  const auto number = TakeNumber(text);
  if (!number || !text.empty() || !(*number > 0)) return std::nullopt;
  return number;
}

Vec2 SizeOf(const Markup& markup, std::string_view source) {
  if (markup.viewBox) {
    const std::string_view quoted = FirstCharacters(*markup.viewBox, 40);
    const auto box = ReadViewBox(*markup.viewBox);
    if (!box) throw AssetError(fmt::format("{}: the viewBox \"{}\" is not four numbers", source, quoted));
    if (!((*box)[2] > 0 && (*box)[3] > 0)) {
      throw AssetError(
          fmt::format("{}: the viewBox \"{}\" has no area: its width and height must be positive", source, quoted));
    }
    return {(*box)[2], (*box)[3]};
  }
  const auto width = markup.width ? ReadLength(*markup.width) : std::nullopt;
  const auto height = markup.height ? ReadLength(*markup.height) : std::nullopt;
  if (!width || !height) throw AssetError(fmt::format("{}: needs a viewBox, or a width and height in pixels", source));
  return {*width, *height};
}

// The document's elements, each copy that a <use> makes counted. Throws for a <use> that leads back into itself, which
// the loader would refuse to draw.
double ElementsHeld(Markup& markup, std::string_view source) {
  const std::vector<Part>& parts = markup.parts;
  // Where an id is given twice, the loader takes the first, which sorts first.
  auto& ids = markup.ids;
  std::ranges::sort(ids);
  // The parts within a part, and then those that its <use> elements copy; one that names no element draws nothing.
  const auto inner = [&](std::size_t part, std::size_t index) -> std::optional<std::size_t> {
    const Part& outer = parts[part];
    if (index < outer.parts.size()) return outer.parts[index];
    const std::string& id = outer.uses[index - outer.parts.size()];
    const auto found = std::ranges::lower_bound(ids, id, {}, &std::pair<std::string, std::size_t>::first);
    if (found == ids.end() || found->first != id) return std::nullopt;
    return found->second;
  };
  // Depth first, without recursion: a chain of copies may be as long as the file.
  enum class Visit : std::uint8_t { New, Open, Done };
  std::vector<Visit> visits(parts.size(), Visit::New);
  std::vector<double> held(parts.size());
  std::vector<std::pair<std::size_t, std::size_t>> path{{0, 0}};
  visits[0] = Visit::Open;
  while (!path.empty()) {
    auto& [part, next] = path.back();
    if (next == parts[part].parts.size() + parts[part].uses.size()) {
      const std::size_t done = part;
      held[done] += parts[done].elements;
      visits[done] = Visit::Done;
      path.pop_back();
      if (!path.empty()) held[path.back().first] += held[done];
      continue;
    }
    const std::optional<std::size_t> copied = inner(part, next++);
    if (!copied) continue;
    if (visits[*copied] == Visit::Open) {
      const auto id = std::ranges::find(ids, *copied, &std::pair<std::string, std::size_t>::second)->first;
      throw AssetError(fmt::format("{}: a <use> of \"#{}\" leads back into itself, so it cannot be drawn", source, id));
    }
    if (visits[*copied] == Visit::Done) {
      held[part] += held[*copied];
    } else {
      visits[*copied] = Visit::Open;
      path.emplace_back(*copied, 0);
    }
  }
  return held[0];
}

}  // namespace

void CheckSvgMarkup(std::string_view text, std::string_view source) {
  Markup markup = Read(text, source, false);
  if (markup.root != "svg") throw AssetError(fmt::format("{}: the root element is not <svg>", source));
  SizeOf(markup, source);
  if (const double held = ElementsHeld(markup, source); held > kMostElements) {
    throw AssetError(
        fmt::format("{}: holds {:.0f} elements, each copy that a <use> makes counted, more than the {:.0f} "
                    "that a picture may hold: copy fewer times",
                    source, held, kMostElements));
  }
}

Vec2 SvgMarkupSize(std::string_view text, std::string_view source) {
  const Markup markup = Read(text, source, true);
  if (markup.root != "svg") throw AssetError(fmt::format("{}: the root element is not <svg>", source));
  return SizeOf(markup, source);
}

}  // namespace engine
