// Reads a model's file and spells out its groups, includes, mirrors and repeats.
#include "engine/render/model.h"

#include <limits>
#include <map>

#include "engine/base/assets.h"

namespace engine {
namespace {

constexpr int kDeepestNesting = 12;
// A piece takes one of the first few: a shape, a group or an include.
constexpr std::string_view kPieceKeys[] = {
    "box",   "sphere", "dome",  "cylinder", "cone",  "capsule", "torus",  "prism",  "star", "group",  "include",
    "round", "arc",    "depth", "from",     "to",    "at",      "turn",   "scale",  "bone", "colour", "palette",
    "gloss", "glow",   "keep",  "level",    "until", "side",    "mirror", "repeat", "ring", "copies"};
constexpr std::size_t kShapeKeys = 11;

using Palette = std::map<std::string, Colour>;

std::string ModelPath(std::string_view name) { return fmt::format("models/{}.json", name); }

// The colours that every model may name.
struct SharedPalette {
  Palette colours;
};

void Read(const Data& data, SharedPalette& palette) {
  for (const auto& [name, colour] : data.Members()) palette.colours[name] = colour.As<Colour>();
}

const SharedPalette& LoadSharedPalette() { return Assets::Load<SharedPalette>(ModelPath("palette")); }

// Names in `own` win over the shared ones.
Colour ReadColour(const Data& data, const Palette& own, const Palette& shared) {
  const auto name = data.As<std::string>();
  if (name.starts_with('#')) return data.As<Colour>();
  std::vector<std::string_view> known;
  for (const Palette* palette : {&own, &shared}) {
    if (const auto found = palette->find(name); found != palette->end()) return found->second;
    for (const auto& [each, colour] : *palette) known.push_back(each);
  }
  // An includer's name may hide a shared one, and the nearest should not show it twice.
  std::ranges::sort(known);
  known.erase(std::ranges::unique(known).begin(), known.end());
  data.FailNotAmong(name, known, fmt::format("no colour \"{}\" in the palette", name));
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
  node.Check(scale.x * scale.y * scale.z != 0, "a scale must not be 0");
  return Translation(node.Get("at", Vec3{})) * Rotation(node.Get("turn", Vec3{})) * glm::scale(Mat4{1}, scale);
}

// One number or a list, as `fewest` to `most` sizes.
std::vector<float> ReadSizes(const Data& data, std::size_t fewest, std::size_t most) {
  const auto sizes = data.IsList() ? data.As<std::vector<float>>() : std::vector{data.As<float>()};
  data.Check(sizes.size() >= fewest && sizes.size() <= most, "wrong number of sizes");
  data.Check(std::ranges::min(sizes) >= 0 && std::ranges::max(sizes) > 0, "sizes must be positive");
  return sizes;
}

// Takes the radii from `key`. The length is its last number, unless the piece runs "from" one point "to" another.
solid::Cone ReadRod(const Data& node, std::string_view key, Mat4& transform) {
  const bool spans = node.Has("from");
  std::vector<float> radii = ReadSizes(node[key], spans ? 1 : 2, spans ? 2 : 3);
  float length = radii.back();
  if (spans) {
    const Vec3 from = node.Get<Vec3>("from"), to = node.Get<Vec3>("to");
    length = glm::distance(from, to);
    transform *= Translation((from + to) / 2.f) * glm::mat4_cast(Quat(kUp, Normalised(to - from)));
  } else {
    radii.pop_back();
  }
  node.Check(length > 0, "the length must be above 0");
  return {radii[0], radii.size() == 1 && key == "cone" ? 0 : radii.back(), length, node.Get("round", 0.f)};
}

std::vector<Vec2> ReadOutline(const Data& node) {
  if (node.Has("prism")) {
    const auto outline = node.Get<std::vector<Vec2>>("prism");
    node.Check(outline.size() >= 3, "a prism needs three corners");
    node.Check(std::ranges::adjacent_find(outline) == outline.end() && outline.front() != outline.back(),
               "a prism repeats a corner");
    return outline;
  }
  const auto sizes = ReadSizes(node["star"], 3, 3);
  node.Check(sizes[0] >= 2, "a star needs two points");
  std::vector<Vec2> outline;
  for (int i = 0; i < static_cast<int>(sizes[0]) * 2; ++i) {
    const float angle = glm::radians(180 * static_cast<float>(i) / sizes[0]);
    outline.push_back(Vec2{std::sin(angle), std::cos(angle)} * sizes[1 + i % 2]);
  }
  return outline;
}

Shape ReadShape(const Data& node, Mat4& transform) {
  const float round = node.Get("round", 0.f);
  if (node.Has("box")) {
    ReadSizes(node["box"], 1, 3);
    return solid::Box{node.Get<Vec3>("box"), round};
  }
  if (node.Has("sphere") || node.Has("dome")) {
    const Data size = node[node.Has("dome") ? "dome" : "sphere"];
    const Vec3 radii = size.As<Vec3>();
    size.Check(std::min({radii.x, radii.y, radii.z}) > 0, "sizes must be positive");
    const float largest = std::max({radii.x, radii.y, radii.z});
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
  return solid::Prism{ReadOutline(node), node.Get<float>("depth"), round};
}

void CheckKeys(const Data& node) {
  int shapes = 0;
  for (const auto& [key, value] : node.Members()) shapes += value.Lookup(key, kPieceKeys) < kShapeKeys;
  node.Check(shapes == 1, "a piece needs exactly one shape, group or include");
}

class ModelReader {
 public:
  explicit ModelReader(Model& model) : model_(model) {}

  void ReadModel(const Data& file) {
    ReadBones(file);
    AddFile(file, Scope{.shared = &LoadSharedPalette().colours});
  }

 private:
  // What a node hands down to those inside it.
  struct Scope {
    Piece piece;
    // Names that an includer has set win over the included file's own, and both over the shared ones.
    Palette own;
    const Palette* shared = nullptr;
    bool mirrored = false;
    int depth = 0;

    Colour ColourOf(const Data& data) const { return ReadColour(data, own, *shared); }
  };

  void ReadBones(const Data& file) {
    file.Optional("rig", model_.rig);
    if (model_.rig.empty()) {
      model_.bones = {{"root"}};
      return;
    }
    file["rig"].Check(Assets::Exists(ModelPath("rigs/" + model_.rig)), "no such rig");
    model_.bones = Rig::Load(model_.rig).bones;
    file.Check(!model_.bones.empty() && model_.bones.size() <= kMaxBones, "a rig has 1 to 16 bones");
    if (!file.Has("pivots")) return;
    for (const auto& [name, pivot] : file["pivots"].Members()) {
      model_.bones[BoneIn(model_.bones, pivot, name)].pivot = pivot.As<Vec3>();
    }
  }

  int BoneNamed(const Data& name) const { return BoneIn(model_.bones, name); }

  // "armR" for "armL" and the other way round; a bone with no twin is its own.
  int TwinOf(int bone) const {
    std::string name = model_.bones[bone].name;
    if (name.ends_with('L') || name.ends_with('R')) name.back() = name.back() == 'L' ? 'R' : 'L';
    return model_.FindBone(name).value_or(bone);
  }

  void AddFile(const Data& file, Scope scope) {
    if (file.Has("palette")) {
      for (const auto& [name, colour] : file["palette"].Members()) {
        scope.own.emplace(name, scope.ColourOf(colour));
      }
    }
    for (const Data& node : file["pieces"].Items()) AddNode(node, scope);
  }

  void ReadLook(const Data& node, Scope& scope) const {
    Piece& piece = scope.piece;
    if (node.Has("palette")) {
      const Palette outer = scope.own;
      for (const auto& [name, colour] : node["palette"].Members()) {
        scope.own[name] = ReadColour(colour, outer, *scope.shared);
      }
    }
    // A rigid model may include a rigged one, which then stands at rest.
    if (node.Has("bone") && !model_.rig.empty()) piece.bone = BoneNamed(node["bone"]);
    node.Optional("gloss", piece.gloss);
    node.Optional("glow", piece.glows);
    node.Optional("keep", piece.keepsColour);
    piece.firstLevel = std::max(piece.firstLevel, node.Get("level", 1));
    piece.lastLevel = std::min(piece.lastLevel, node.Get("until", kMaxMeshLevel));
    node.Check(piece.firstLevel <= kMaxMeshLevel && piece.lastLevel >= 1, "mesh levels run from 1 to 5");
    if (node.Has("side")) {
      const auto side = node.Get<std::string>("side");
      node["side"].Check(side == "friend" || side == "enemy", "expected \"friend\" or \"enemy\"");
      piece.side = side == "friend" ? Piece::Side::Friend : Piece::Side::Enemy;
    }
  }

  // Where each copy of the node goes, in its parent's space.
  static std::vector<Mat4> ReadCopies(const Data& node) {
    const Mat4 own = ReadPlacement(node);
    std::vector<Mat4> copies;
    if (node.Has("copies")) {
      for (const Data& copy : node["copies"].Items()) {
        copies.push_back((copy.IsList() ? Translation(copy.As<Vec3>()) : ReadPlacement(copy)) * own);
      }
    } else if (node.Has("repeat")) {
      const Data repeat = node["repeat"];
      for (float i = 0; i < static_cast<float>(repeat.Get<int>("count")); ++i) {
        copies.push_back(Translation(repeat.Get("step", Vec3{}) * i) * own * Rotation(repeat.Get("turn", Vec3{}) * i));
      }
    } else if (node.Has("ring")) {
      const Data ring = node["ring"];
      const auto count = static_cast<float>(ring.Get<int>("count"));
      const float arc = ring.Get("arc", 360.f);
      for (float i = 0; i < count; ++i) {
        const float angle = arc >= 360 || count < 2 ? i * 360 / count : arc * (i / (count - 1) - 0.5f);
        copies.push_back(ReadPlacement(ring) * Rotation({0, angle, 0}) *
                         Translation(kForward * ring.Get("radius", 0.f)) * own);
      }
    } else {
      copies.push_back(own);
    }
    return copies;
  }

  void AddNode(const Data& node, Scope scope) {
    CheckKeys(node);
    node.Check(++scope.depth <= kDeepestNesting, "nested too deeply; does a model include itself?");
    ReadLook(node, scope);
    // A list of colours is dealt out to the copies in turn.
    std::vector<Colour> colours;
    if (node.Has("colour")) {
      for (const Data& name : node["colour"].IsList() ? node["colour"].Items() : std::vector{node["colour"]}) {
        colours.push_back(scope.ColourOf(name));
      }
    }

    const Mat4 parent = scope.piece.transform;
    const std::vector<Mat4> copies = ReadCopies(node);
    for (int side = 0; side < (node.Get("mirror", false) ? 2 : 1); ++side) {
      if (side == 1) scope.mirrored = !scope.mirrored;
      for (std::size_t i = 0; i < copies.size(); ++i) {
        scope.piece.transform = glm::scale(parent, {side == 0 ? 1 : -1, 1, 1}) * copies[i];
        if (!colours.empty()) scope.piece.colour = colours[i % colours.size()];
        AddContent(node, scope);
      }
    }
  }

  void AddContent(const Data& node, const Scope& scope) {
    if (node.Has("group")) {
      for (const Data& child : node["group"].Items()) AddNode(child, scope);
    } else if (node.Has("include")) {
      const auto name = node.Get<std::string>("include");
      node["include"].Check(Model::Exists(name), "no such model");
      // Included files are parsed once, however often they are used, and finished by the start-up check.
      AddFile(Assets::ReadDataOnce(ModelPath(name)), scope);
    } else {
      Piece piece = scope.piece;
      piece.shape = ReadShape(node, piece.transform);
      if (scope.mirrored) piece.bone = TwinOf(piece.bone);
      model_.pieces.push_back(std::move(piece));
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
    if (low_.x > high_.x) return std::nullopt;
    return Bounds{(low_ + high_) / 2.f, (high_ - low_) / 2.f};
  }

 private:
  Vec3 low_{std::numeric_limits<float>::max()}, high_ = -low_;
};

}  // namespace

const Model& Model::Load(std::string_view name) { return Assets::Load<Model>(ModelPath(name)); }
bool Model::Exists(std::string_view name) { return Assets::Exists(ModelPath(name)); }
void Model::LoadPalette() { LoadSharedPalette(); }

std::optional<int> Model::FindBone(std::string_view name) const { return FindIn(bones, name); }

const Rig& Rig::Load(std::string_view name) { return Assets::Load<Rig>(ModelPath("rigs/" + std::string(name))); }

void Read(const Data& data, Rig& rig) {
  for (const auto& [name, bone] : data.Members()) {
    rig.bones.push_back({name, bone.Has("parent") ? BoneIn(rig.bones, bone["parent"]) : -1, bone.Get<Vec3>("at")});
  }
}

const Model::Measures& Model::Measure(int level) const {
  level = std::clamp(level, 1, kMaxMeshLevel);
  std::optional<Measures>& known = measures_[level - 1];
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
  known = Measures{whole.Get().value_or(Bounds{}), {}};
  std::ranges::transform(byBone, known->byBone.begin(), &GrowingBox::Get);
  return *known;
}

Bounds Model::GetBounds(int level) const { return Measure(level).whole; }

Bounds Model::GetBounds(int level, const BonePoses& pose) const {
  GrowingBox whole;
  for (std::size_t bone = 0; const std::optional<Bounds>& box : Measure(level).byBone) {
    const Mat4& matrix = pose[bone++];
    if (!box) continue;
    const Vec3 centre = matrix * Vec4(box->center, 1);
    Vec3 extents{0};
    for (int axis = 0; axis < 3; ++axis) extents += glm::abs(Vec3(matrix[axis])) * box->extents[axis];
    whole.Add(centre - extents);
    whole.Add(centre + extents);
  }
  return whole.Get().value_or(Bounds{});
}

void Read(const Data& data, Model& model) { ModelReader(model).ReadModel(data); }

}  // namespace engine
