// Reads a model's file and spells out its groups, includes, mirrors and repeats.
#include "engine/render/model.h"

#include <limits>
#include <map>

#include "engine/base/assets.h"

namespace engine {
namespace {

// Turns a model's JSON into a flat list of placed, coloured pieces, in two stages. ReadNode first
// parses each file into a tree of FileNodes that knows nothing of who includes it. ModelReader
// then walks the tree and hands a Scope down by value, in which placements multiply up, colour
// names are resolved and looks are inherited, and each shape reached appends one Piece. An
// included file is walked again for each place that includes it, under that place's scope. Bounds
// are measured from the finished pieces when first asked for.
constexpr int kDeepestNesting = 12;
// A piece takes one of the first few: a shape, a group or an include.
constexpr std::string_view kPieceKeys[] = {
    "box",   "sphere", "dome",  "cylinder", "cone",  "capsule", "torus",  "prism",  "star", "group",  "include",
    "round", "arc",    "depth", "from",     "to",    "at",      "turn",   "scale",  "bone", "colour", "palette",
    "gloss", "glow",   "keep",  "level",    "until", "side",    "mirror", "repeat", "ring", "copies"};
// How many names at the front of kPieceKeys are content, from "box" to "include". CheckKeys
// compares places with it, so it must change along with the list.
constexpr std::size_t kShapeKeys = 11;

using Palette = std::map<std::string, Colour>;

constexpr std::string_view kModels = "models/";

std::string ModelPath(std::string_view name) { return fmt::format("{}{}.json", kModels, name); }

// The colours that every model may name.
struct SharedPalette {
  Palette colours;
};

void Read(const Data& data, SharedPalette& palette) {
  for (const auto& [name, colour] : data.Members()) palette.colours[name] = colour.As<Colour>();
}

const SharedPalette& LoadSharedPalette() { return Assets::Load<SharedPalette>(ModelPath("palette")); }

// A colour as a file gives it: a name to look up where it is used, or one spelt out.
struct ColourName {
  // Kept so that a name found missing later can still be reported at its place in the file.
  Data data;
  std::string name;
  std::optional<Colour> literal;
};

ColourName ReadColourName(const Data& data) {
  ColourName colour{data, data.As<std::string>(), std::nullopt};
  if (colour.name.starts_with('#')) colour.literal = data.As<Colour>();
  return colour;
}

using NamedColours = std::vector<std::pair<std::string, ColourName>>;

// A list of pairs and not a map, because AddFile lets a colour use the names that come before it.
NamedColours ReadNamedColours(const Data& data) {
  NamedColours colours;
  auto members = data.Members();
  colours.reserve(members.size());
  for (const auto& [name, colour] : members) colours.emplace_back(name, ReadColourName(colour));
  return colours;
}

// Names in `own` win over the shared ones.
Colour ResolveColour(const ColourName& colour, const Palette& own, const Palette& shared) {
  if (colour.literal) return *colour.literal;
  // Gathered while searching, only for the error: a name that is found returns before these are
  // used.
  std::vector<std::string_view> known;
  for (const Palette* palette : {&own, &shared}) {
    if (const auto found = palette->find(colour.name); found != palette->end()) return found->second;
    for (const auto& [each, value] : *palette) known.push_back(each);
  }
  // An includer's name may hide a shared one, and the nearest should not show it twice.
  std::ranges::sort(known);
  known.erase(std::ranges::unique(known).begin(), known.end());
  colour.data.FailNotAmong(colour.name, known, fmt::format("no colour \"{}\" in the palette", colour.name));
}

std::optional<int> FindIn(const std::vector<Bone>& bones, std::string_view name) {
  const auto found = std::ranges::find(bones, name, &Bone::name);
  return found == bones.end() ? std::nullopt : std::optional(static_cast<int>(found - bones.begin()));
}

// The place of the bone that `data` names, as its text or the key that it is found under.
int BoneIn(const std::vector<Bone>& bones, const Data& data, std::string_view name) {
  if (const auto bone = FindIn(bones, name)) return *bone;
  std::vector<std::string_view> known;
  for (const Bone& bone : bones) known.push_back(bone.name);
  data.FailNotAmong(name, known, "the rig has no such bone");
}

int BoneIn(const std::vector<Bone>& bones, const Data& name) { return BoneIn(bones, name, name.As<std::string>()); }

Mat4 Translation(Vec3 offset) { return glm::translate(Mat4{1}, offset); }
Mat4 Rotation(Vec3 degrees) { return glm::mat4_cast(FromEuler(degrees)); }

Mat4 ReadPlacement(const Data& node) {
  const auto scale = node.Get("scale", Vec3{1});
  // A 0 on one axis would flatten the piece and leave its matrix without an inverse. Negative
  // factors pass.
  node.Check(scale.x * scale.y * scale.z != 0, "a scale must not be 0");
  // Scales first, then turns, then moves: with a scale of 2 and "at" [1, 0, 0], the point (1, 0,
  // 0) goes to (3, 0, 0).
  return Translation(node.Get("at", Vec3{})) * Rotation(node.Get("turn", Vec3{})) * glm::scale(Mat4{1}, scale);
}

// One number or a list, as `fewest` to `most` sizes.
std::vector<float> ReadSizes(const Data& data, std::size_t fewest, std::size_t most) {
  const auto sizes = data.IsList() ? data.As<std::vector<float>>() : std::vector{data.As<float>()};
  // Must come before the next check, as the smallest of an empty list is undefined.
  data.Check(sizes.size() >= fewest && sizes.size() <= most, "wrong number of sizes");
  // Single zeros are allowed beside a larger number: [0, 2] passes and [0, 0] does not.
  data.Check(std::ranges::min(sizes) >= 0 && std::ranges::max(sizes) > 0, "sizes must be positive");
  return sizes;
}

// Takes the radii from `key`. The length is its last number, unless the piece runs "from" one point "to" another.
solid::Cone ReadRod(const Data& node, std::string_view key, Mat4& transform) {
  const bool spans = node.Has("from");
  // A cylinder [1, 3] has radius 1 and length 3, and [1, 0.5, 3] narrows from 1 to 0.5. With
  // "from" and "to" the list holds radii alone.
  std::vector<float> radii = ReadSizes(node[key], spans ? 1 : 2, spans ? 2 : 3);
  float length = radii.back();
  if (spans) {
    const Vec3 from = node.Get<Vec3>("from"), to = node.Get<Vec3>("to");
    length = glm::distance(from, to);
    // The rod is centred on its origin along kUp, so it is turned towards "to" and moved to the
    // midpoint.
    transform *= Translation((from + to) / 2.f) * glm::mat4_cast(Quat(kUp, Normalised(to - from)));
  } else {
    radii.pop_back();
  }
  // Also refuses a rod whose two ends are the same point.
  node.Check(length > 0, "the length must be above 0");
  // With one radius a cone comes to a point, and the other rods keep that radius at both ends.
  return {radii[0], radii.size() == 1 && key == "cone" ? 0 : radii.back(), length, node.Get("round", 0.f)};
}

std::vector<Vec2> ReadOutline(const Data& node) {
  if (node.Has("prism")) {
    const auto outline = node.Get<std::vector<Vec2>>("prism");
    node.Check(outline.size() >= 3, "a prism needs three corners");
    // The outline closes on itself, so the first and last corners count as neighbours too.
    node.Check(std::ranges::adjacent_find(outline) == outline.end() && outline.front() != outline.back(),
               "a prism repeats a corner");
    return outline;
  }
  const auto sizes = ReadSizes(node["star"], 3, 3);
  node.Check(sizes[0] >= 2, "a star needs two points");
  std::vector<Vec2> outline;
  // [5, 2, 1] gives ten corners 36 degrees apart, the first straight up at distance 2, the next at
  // 1, and so on in turn.
  for (int i = 0; i < static_cast<int>(sizes[0]) * 2; ++i) {
    const float angle = glm::radians(180 * static_cast<float>(i) / sizes[0]);
    outline.push_back(Vec2{std::sin(angle), std::cos(angle)} * sizes[1 + i % 2]);
  }
  return outline;
}

Shape ReadShape(const Data& node, Mat4& transform) {
  const float round = node.Get("round", 0.f);
  if (node.Has("box")) {
    // Called for its checks alone; the size itself is read below.
    ReadSizes(node["box"], 1, 3);
    return solid::Box{node.Get<Vec3>("box"), round};
  }
  if (node.Has("sphere") || node.Has("dome")) {
    const Data size = node[node.Has("dome") ? "dome" : "sphere"];
    const Vec3 radii = size.As<Vec3>();
    size.Check(std::min({radii.x, radii.y, radii.z}) > 0, "sizes must be positive");
    const float largest = std::max({radii.x, radii.y, radii.z});
    // An ellipsoid is a sphere of its largest radius, shrunk along the other axes: radii 1, 2 and
    // 4 give a sphere of 4 scaled by 0.25, 0.5 and 1.
    transform = glm::scale(transform, radii / largest);
    return solid::Sphere{largest, node.Has("dome")};
  }
  if (node.Has("cylinder")) return ReadRod(node, "cylinder", transform);
  if (node.Has("cone")) return ReadRod(node, "cone", transform);
  if (node.Has("capsule")) {
    const solid::Cone rod = ReadRod(node, "capsule", transform);
    return solid::Capsule{rod.bottomRadius, rod.topRadius, rod.height};
  }
  if (node.Has("torus")) {
    const auto sizes = ReadSizes(node["torus"], 2, 2);
    return solid::Torus{sizes[0], sizes[1], node.Get("arc", 360.f)};
  }
  // What is left is a prism or a star, since CheckKeys has found exactly one content key and
  // ReadNode deals with groups and includes itself.
  return solid::Prism{ReadOutline(node), node.Get<float>("depth"), round};
}

void CheckKeys(const Data& node) {
  int shapes = 0;
  // A box with a colour counts 1. A box that also has a group counts 2 and is refused.
  for (const auto& [key, value] : node.Members()) shapes += value.Lookup(key, kPieceKeys) < kShapeKeys;
  node.Check(shapes == 1, "a piece needs exactly one shape, group or include");
}

// Where each copy of the node goes, in its parent's space.
std::vector<Mat4> ReadCopies(const Data& node) {
  const Mat4 own = ReadPlacement(node);
  std::vector<Mat4> copies;
  // When several of these keys are given, "copies" wins over "repeat", and "repeat" over "ring".
  if (node.Has("copies")) {
    for (const Data& copy : node["copies"].Items()) {
      // A copy's placement is applied outside the node's own, so it moves the node as already
      // placed.
      copies.push_back((copy.IsList() ? Translation(copy.As<Vec3>()) : ReadPlacement(copy)) * own);
    }
  } else if (node.Has("repeat")) {
    const Data repeat = node["repeat"];
    for (float i = 0; i < static_cast<float>(repeat.Get<int>("count")); ++i) {
      // The step runs along the parent's axes, while the turn is innermost and spins each copy
      // about the node's own origin. Three copies with a step of [2, 0, 0] shift by 0, 2 and 4.
      copies.push_back(Translation(repeat.Get("step", Vec3{}) * i) * own * Rotation(repeat.Get("turn", Vec3{}) * i));
    }
  } else if (node.Has("ring")) {
    const Data ring = node["ring"];
    const auto count = static_cast<float>(ring.Get<int>("count"));
    const float arc = ring.Get("arc", 360.f);
    for (float i = 0; i < count; ++i) {
      // A full ring divides by the count, as its end meets its start: four copies stand at 0, 90,
      // 180 and 270. A part of one is centred on straight ahead and reaches both ends: three over
      // 90 stand at -45, 0 and 45. A lone copy takes the first way, which avoids dividing by 0.
      const float angle = arc >= 360 || count < 2 ? i * 360 / count : arc * (i / (count - 1) - 0.5f);
      // Moved out by the radius before it is turned, so each copy turns along with its place on
      // the ring.
      copies.push_back(ReadPlacement(ring) * Rotation({0, angle, 0}) * Translation(kForward * ring.Get("radius", 0.f)) *
                       own);
    }
  } else {
    copies.push_back(own);
  }
  return copies;
}

// A piece of a file as it reads, before an includer's rig, palette and placement are known. Reading each file once
// into these, rather than its data again for every copy and every includer, keeps reading every model cheap.
struct FileNode {
  enum class Content { Shape, Group, Include };

  // For what only the includer can tell wrong: a colour, a bone or a range of levels.
  Data data;
  NamedColours palette;
  // Left as data, since the name can be looked up only in the rig of the model being built. This
  // and the other optional fields, when unset, leave the inherited look alone.
  std::optional<Data> bone;
  std::optional<float> gloss;
  std::optional<bool> glows, keepsColour;
  int level = 1, until = kMaxMeshLevel;
  std::optional<Piece::Side> side;
  // Dealt out to the copies in turn.
  std::vector<ColourName> colours;
  std::vector<Mat4> copies;
  bool mirror = false;

  Content content = Content::Shape;
  Shape shape;
  // From the shape's space to the node's.
  Mat4 shapeTransform{1};
  std::vector<FileNode> group;
  std::string include;
};

FileNode ReadNode(const Data& node) {
  // Comes first, because the choice of content below relies on there being exactly one.
  CheckKeys(node);
  FileNode read{.data = node};
  if (node.Has("palette")) read.palette = ReadNamedColours(node["palette"]);
  if (node.Has("bone")) read.bone = node["bone"];
  node.Optional("gloss", read.gloss);
  node.Optional("glow", read.glows);
  node.Optional("keep", read.keepsColour);
  node.Optional("level", read.level);
  node.Optional("until", read.until);
  if (node.Has("side")) {
    const auto side = node.Get<std::string>("side");
    node["side"].Check(side == "friend" || side == "enemy", "expected \"friend\" or \"enemy\"");
    read.side = side == "friend" ? Piece::Side::Friend : Piece::Side::Enemy;
  }
  if (node.Has("colour")) {
    for (const Data& name : node["colour"].IsList() ? node["colour"].Items() : std::vector{node["colour"]}) {
      read.colours.push_back(ReadColourName(name));
    }
  }
  read.copies = ReadCopies(node);
  read.mirror = node.Get("mirror", false);
  if (node.Has("group")) {
    read.content = FileNode::Content::Group;
    const auto children = node["group"].Items();
    read.group.reserve(children.size());
    for (const Data& child : children) read.group.push_back(ReadNode(child));
  } else if (node.Has("include")) {
    read.content = FileNode::Content::Include;
    read.include = node.Get<std::string>("include");
    // Only checked for here, not loaded. AddContent loads it, where the nesting limit in AddNode
    // stops a model that includes itself.
    Model::Require(node["include"], "", read.include);
  } else {
    read.shape = ReadShape(node, read.shapeTransform);
  }
  return read;
}

// A model's file as it reads; an includer takes its palette and pieces.
struct ModelFile {
  std::optional<Data> data;
  // Empty for a rigid model.
  std::string rig;
  // Kept as data until ReadBones has the rig to find their bones in.
  std::vector<std::pair<std::string, Data>> pivots;
  NamedColours palette;
  std::vector<FileNode> pieces;
};

void Read(const Data& file, ModelFile& read) {
  read.data = file;
  file.Optional("rig", read.rig);
  if (!read.rig.empty()) {
    Assets::RequireFile(file["rig"], read.rig, fmt::format("{}rigs/", kModels), ".json", "no such rig");
    if (file.Has("pivots")) read.pivots = file["pivots"].Members();
  }
  if (file.Has("palette")) read.palette = ReadNamedColours(file["palette"]);
  const auto pieces = file["pieces"].Items();
  read.pieces.reserve(pieces.size());
  for (const Data& node : pieces) read.pieces.push_back(ReadNode(node));
}

const ModelFile& LoadModelFile(std::string_view name) { return Assets::LoadPart<ModelFile>(ModelPath(name)); }

class ModelReader {
 public:
  explicit ModelReader(Model& model) : model_(model) {}

  void ReadModel(const ModelFile& file) {
    // The bones must be there before any piece, as nodes look up their bones by name.
    ReadBones(file);
    // Scopes point to this palette, so it has to live until the whole walk is over.
    const Palette none;
    AddFile(file, Scope{.own = &none, .shared = &LoadSharedPalette().colours});
  }

 private:
  // What a node hands down to those inside it.
  struct Scope {
    // The look and placement gathered so far. A shape starts as a copy of it.
    Piece piece;
    // Names that an includer has set win over the included file's own, and both over the shared ones. Pointed to, so
    // that only a node or file that adds names copies them.
    const Palette* own = nullptr;
    const Palette* shared = nullptr;
    // Flipped by each mirror on the way down, so that one mirror inside another cancels out.
    bool mirrored = false;
    int depth = 0;

    Colour ColourOf(const ColourName& colour) const { return ResolveColour(colour, *own, *shared); }
  };

  void ReadBones(const ModelFile& file) {
    model_.rig = file.rig;
    if (model_.rig.empty()) {
      model_.bones = {{"root"}};
      return;
    }
    // A copy, so the pivots set below change this model's bones and not the shared rig.
    model_.bones = Rig::Load(model_.rig).bones;
    // Measure keeps one box for each of kMaxBones places, and a piece's bone must fall among them.
    file.data->Check(!model_.bones.empty() && model_.bones.size() <= kMaxBones, "a rig has 1 to 16 bones");
    for (const auto& [name, pivot] : file.pivots) {
      model_.bones[BoneIn(model_.bones, pivot, name)].pivot = pivot.As<Vec3>();
    }
  }

  // "armR" for "armL" and the other way round; a bone with no twin is its own.
  int TwinOf(int bone) const {
    std::string name = model_.bones[bone].name;
    if (name.ends_with('L') || name.ends_with('R')) name.back() = name.back() == 'L' ? 'R' : 'L';
    return model_.FindBone(name).value_or(bone);
  }

  void AddFile(const ModelFile& file, Scope scope) {
    Palette own;
    if (!file.palette.empty()) {
      // The scope points to this local copy, which outlives the walk through the file's pieces
      // below.
      own = *scope.own;
      // A name may use one that the same palette gave before it.
      scope.own = &own;
      // emplace leaves a name that is already there, so the includer's colour stays. If a file
      // sets "body" to red and "trim" to "body", an includer that sets "body" to blue turns both
      // blue.
      for (const auto& [name, colour] : file.palette) own.emplace(name, scope.ColourOf(colour));
    }
    for (const FileNode& node : file.pieces) AddNode(node, scope);
  }

  // `own` holds the names that the node adds, if it adds any.
  void ReadLook(const FileNode& node, Scope& scope, Palette& own) const {
    Piece& piece = scope.piece;
    if (!node.palette.empty()) {
      own = *scope.own;
      // Unlike a file's palette, a node's own overwrites what it inherits. The scope still points
      // to the outer palette during the loop, so the new names do not see each other, and two
      // colours can be swapped.
      for (const auto& [name, colour] : node.palette) own[name] = scope.ColourOf(colour);
      scope.own = &own;
    }
    // A rigid model may include a rigged one, which then stands at rest.
    if (node.bone && !model_.rig.empty()) piece.bone = BoneIn(model_.bones, *node.bone);
    if (node.gloss) piece.gloss = *node.gloss;
    if (node.glows) piece.glows = *node.glows;
    if (node.keepsColour) piece.keepsColour = *node.keepsColour;
    // Ranges only narrow on the way down: levels 3 to 5 inside a group of 2 to 4 leave 3 to 4.
    piece.firstLevel = std::max(piece.firstLevel, node.level);
    piece.lastLevel = std::min(piece.lastLevel, node.until);
    node.data.Check(piece.firstLevel <= kMaxMeshLevel && piece.lastLevel >= 1, "mesh levels run from 1 to 5");
    if (node.side) piece.side = *node.side;
  }

  void AddNode(const FileNode& node, Scope scope) {
    // Groups and includes both come through here, so a circle of includes ends with this error.
    node.data.Check(++scope.depth <= kDeepestNesting, "nested too deeply; does a model include itself?");
    Palette own;
    ReadLook(node, scope, own);
    std::vector<Colour> colours;
    for (const ColourName& colour : node.colours) colours.push_back(scope.ColourOf(colour));

    // Saved because the loop overwrites the scope's transform for each copy.
    const Mat4 parent = scope.piece.transform;
    for (int side = 0; side < (node.mirror ? 2 : 1); ++side) {
      if (side == 1) scope.mirrored = !scope.mirrored;
      for (std::size_t i = 0; i < node.copies.size(); ++i) {
        // The mirror acts in the parent's space, outside the copy's placement, so a piece at x = 1
        // gets a twin at x = -1.
        scope.piece.transform = glm::scale(parent, {side == 0 ? 1 : -1, 1, 1}) * node.copies[i];
        // Two colours over three copies go first, second, first. The mirrored side counts from the
        // start again, so twins match. With no colours the inherited one stays.
        if (!colours.empty()) scope.piece.colour = colours[i % colours.size()];
        AddContent(node, scope);
      }
    }
  }

  void AddContent(const FileNode& node, const Scope& scope) {
    switch (node.content) {
      case FileNode::Content::Group:
        for (const FileNode& child : node.group) AddNode(child, scope);
        break;
      case FileNode::Content::Include:
        // Only the file's palette and pieces are taken. Its own rig and pivots are passed over,
        // and its bone names are looked up in the rig of the model being built.
        AddFile(LoadModelFile(node.include), scope);
        break;
      case FileNode::Content::Shape: {
        Piece piece = scope.piece;
        piece.transform *= node.shapeTransform;
        piece.shape = node.shape;
        // Swapped only here, once all mirrors above are known. The scope keeps the bone as named,
        // so that nested mirrors do not swap it twice.
        if (scope.mirrored) piece.bone = TwinOf(piece.bone);
        model_.pieces.push_back(std::move(piece));
        break;
      }
    }
  }

  Model& model_;
};

class GrowingBox {
 public:
  void Add(Vec3 point) {
    low_ = glm::min(low_, point);
    high_ = glm::max(high_, point);
  }
  std::optional<Bounds> Get() const {
    // Still the starting values, so nothing was added. One axis is enough to tell, as Add changes
    // all three.
    if (low_.x > high_.x) return std::nullopt;
    return Bounds{(low_ + high_) / 2.f, (high_ - low_) / 2.f};
  }

 private:
  // Starts inside out, so the first point becomes both corners. The second initialiser reads the
  // first, so their order matters.
  Vec3 low_{std::numeric_limits<float>::max()}, high_ = -low_;
};

}  // namespace

const Model& Model::Load(std::string_view name) {
  const std::string path = ModelPath(name);
  return Assets::Keep<Model>(path, [&] {
    Model model;
    ModelReader(model).ReadModel(Assets::LoadPart<ModelFile>(path));
    return model;
  });
}
bool Model::Exists(std::string_view name) { return Assets::Exists(ModelPath(name)); }

void Model::Require(const Data& data, std::string_view folder, std::string_view name) {
  Assets::RequireFile(data, name, fmt::format("{}{}", kModels, folder), ".json", "no such model");
}
// The result is dropped; the call is there to have the palette loaded.
void Model::LoadPalette() { LoadSharedPalette(); }

std::optional<int> Model::FindBone(std::string_view name) const { return FindIn(bones, name); }

const Rig& Rig::Load(std::string_view name) { return Assets::Load<Rig>(ModelPath("rigs/" + std::string(name))); }

void Read(const Data& data, Rig& rig) {
  for (const auto& [name, bone] : data.Members()) {
    // A parent is looked for among the bones read so far, so it must stand before its children. A
    // bone without one gets -1.
    rig.bones.push_back({name, bone.Has("parent") ? BoneIn(rig.bones, bone["parent"]) : -1, bone.Get<Vec3>("at")});
  }
}

const Model::Measures& Model::Measure(int level) const {
  level = std::clamp(level, 1, kMaxMeshLevel);
  std::optional<Measures>& known = measures_[level - 1];
  // Each level is measured once, so pieces changed after that do not alter its bounds.
  if (known) return *known;

  GrowingBox whole;
  std::array<GrowingBox, kMaxBones> byBone;
  for (const Piece& piece : pieces) {
    if (!piece.IsShown(level, false)) continue;
    for (const Vec3& position : Tessellate(piece.shape, 0.01f).positions) {
      const Vec3 placed = piece.transform * Vec4(position, 1);
      whole.Add(placed);
      byBone.at(piece.bone).Add(placed);
    }
  }
  // A level that shows no pieces gets default bounds, and a bone without any has no box at all.
  known = Measures{whole.Get().value_or(Bounds{}), {}};
  std::ranges::transform(byBone, known->byBone.begin(), &GrowingBox::Get);
  return *known;
}

Bounds Model::GetBounds(int level) const { return Measure(level).whole; }

Bounds Model::GetBounds(int level, const BonePoses& pose) const {
  GrowingBox whole;
  for (std::size_t bone = 0; const std::optional<Bounds>& box : Measure(level).byBone) {
    // Counted up before the test below, so that the matrices stay in step with the boxes when an
    // empty one is skipped.
    const Mat4& matrix = pose[bone++];
    if (!box) continue;
    const Vec3 centre = matrix * Vec4(box->center, 1);
    Vec3 extents{0};
    // Gives the half size of the upright box round the turned one: after a quarter turn about y,
    // halves of 1, 2 and 3 become 3, 2 and 1. The result encloses the posed pieces but may be
    // larger than they are.
    for (int axis = 0; axis < 3; ++axis) extents += glm::abs(Vec3(matrix[axis])) * box->extents[axis];
    whole.Add(centre - extents);
    whole.Add(centre + extents);
  }
  return whole.Get().value_or(Bounds{});
}

void Read(const Data& data, Model& model) { ModelReader(model).ReadModel(data.As<ModelFile>()); }

}  // namespace engine
