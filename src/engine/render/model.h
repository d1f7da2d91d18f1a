// A model as its file describes it: simple shapes on the bones of a rig. docs/art.md has the format.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/shape.h"

namespace engine {

class Data;

inline constexpr int kMaxBones = 16;
inline constexpr int kMaxMeshLevel = 5;

// By bone, from the model at rest to the model as it stands.
using BonePoses = std::array<Mat4, kMaxBones>;

struct Bone {
  std::string name;
  // Always earlier in the list; -1 for none.
  int parent = -1;
  // What it turns about, in the model's space.
  Vec3 pivot;
};

// The bones of a rig in assets/models/rigs/, which models name.
struct Rig {
  std::vector<Bone> bones;

  // Valid until the run ends.
  static const Rig& Load(std::string_view name);
};

void Read(const Data& data, Rig& rig);

struct Piece {
  enum class Side { Both, Friend, Enemy };

  // A model's list of pieces grows as its file is spelt out, and would copy every outline each time it grew, for GLM's
  // types do not say that they never throw.
  Piece() = default;
  Piece(const Piece&) = default;
  Piece(Piece&&) noexcept = default;
  Piece& operator=(const Piece&) = default;
  Piece& operator=(Piece&&) noexcept = default;
  ~Piece() = default;

  Shape shape;
  // From the shape's space to the model's, at rest.
  Mat4 transform{1};
  Colour colour;
  int bone = 0;
  int firstLevel = 1, lastLevel = kMaxMeshLevel;
  Side side = Side::Both;
  // From 0 (cloth) to 1 (polished).
  float gloss = 0.7f;
  // Unlit, and left alone like a kept piece.
  bool glows = false;
  // Finishes and the enemy's tint leave it alone.
  bool keepsColour = false;

  bool IsShown(int level, bool enemy) const {
    return level >= firstLevel && level <= lastLevel && side != (enemy ? Side::Friend : Side::Enemy);
  }
};

struct Model {
  // Empty for a rigid model, which has just one bone.
  std::string rig;
  std::vector<Bone> bones;
  // Includes, mirrors and repeats are all spelled out.
  std::vector<Piece> pieces;

  // `name` is the path below assets/models without ".json", such as "toys/Barbarian". Valid until the run ends.
  static const Model& Load(std::string_view name);
  static bool Exists(std::string_view name);
  // Fails on `data`, which names the model `folder` + `name`, unless there is one, with the nearest of that folder's.
  static void Require(const Data& data, std::string_view folder, std::string_view name);
  // The colours that every model may name, which the first model loaded reads.
  static void LoadPalette();

  std::optional<int> FindBone(std::string_view name) const;
  // At rest, in the model's space.
  Bounds GetBounds(int level = 1) const;
  // A turned bone counts with its whole box, so this may be a little too large.
  Bounds GetBounds(int level, const BonePoses& pose) const;

 private:
  // At rest. A bone that shows nothing has no box.
  struct Measures {
    Bounds whole;
    std::array<std::optional<Bounds>, kMaxBones> byBone;
  };

  const Measures& Measure(int level) const;

  mutable std::array<std::optional<Measures>, kMaxMeshLevel> measures_;
};

void Read(const Data& data, Model& model);

}  // namespace engine
