// Shows a model, posed by an animator.
#include "engine/render/model_renderer.h"

#include "engine/animation/animator.h"
#include "engine/render/draw_list.h"
#include "engine/render/model.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Turns animation tracks into bone matrices and hands the posed model to the frame's draw list.
// PoseOf gathers the tracks into one offset for each bone, then chains the bones from parent to
// child. Submit needs the world matrix first, which may depend on a carrier's bone, and samples
// the model's own pose only if the model is in view. No pose is kept, so drawing, measuring and
// carrying each sample the animator again.
struct BoneOffset {
  Vec3 move, turn, scale{1};

  void Add(BoneChannel channel, float value, float weight) {
    const int index = static_cast<int>(channel);
    // These ranges and subtractions rely on the order of BoneChannel: the moves, then the turns,
    // each in the order of a vector's parts.
    if (channel <= BoneChannel::z) {
      move[index] += value * weight;
    } else if (channel <= BoneChannel::roll) {
      turn[index - static_cast<int>(BoneChannel::pitch)] += value * weight;
    } else if (channel == BoneChannel::scale) {
      // Scales multiply, so a weight of 0 must give 1: a value of 1.5 at half weight gives 1.25.
      scale *= Lerp(1.f, value, weight);
    } else {
      scale[index - static_cast<int>(BoneChannel::scaleX)] *= Lerp(1.f, value, weight);
    }
  }
};

BonePoses PoseOf(const Model& model, const Animator& animator) {
  std::array<BoneOffset, kMaxBones> offsets;
  animator.SamplePose([&](const BoneTrack& track, float value, float weight) {
    if (const auto bone = model.FindBone(track.bone)) offsets[*bone].Add(track.channel, value, weight);
  });

  BonePoses pose;
  for (std::size_t i = 0; i < model.bones.size(); ++i) {
    const Bone& bone = model.bones[i];
    Mat4 own = glm::scale(glm::mat4_cast(FromEuler(offsets[i].turn)), offsets[i].scale);
    // Sets the translation so that the pivot lands on itself plus the move, whatever the turn and
    // scale.
    own[3] = Vec4(bone.pivot + offsets[i].move - glm::mat3(own) * bone.pivot, 1);
    // The parent's matrix is ready, as parents come earlier in the list.
    pose[i] = bone.parent < 0 ? own : pose[bone.parent] * own;
  }
  return pose;
}

}  // namespace

ModelRenderer::ModelRenderer(std::string_view modelName, int level) : meshLevel(level) { SetModel(modelName); }

void ModelRenderer::SetModel(std::string_view modelName) { model_ = &Model::Load(modelName); }

Bounds ModelRenderer::LocalBounds() const { return model_ ? model_->GetBounds(meshLevel) : Bounds{}; }

Bounds ModelRenderer::WorldBounds() const {
  const Bounds local = model_ && animator ? model_->GetBounds(meshLevel, PoseOf(*model_, *animator)) : LocalBounds();
  Bounds world{Owner().ToWorld(local.center), {}};
  // Adding up the absolute reach of each half axis gives the upright box around a turned one.
  for (const Vec3& axis : {kRight, kUp, kForward}) {
    world.extents += glm::abs(Owner().ToWorld(local.center + axis * local.extents) - world.center);
  }
  return world;
}

void ModelRenderer::FollowBone(ModelRenderer& carrier, std::string_view bone) {
  carrier_ = carrier;
  carrierBone_ = bone;
}

Mat4 ModelRenderer::CarriedMatrix() const {
  const Mat4 own = Owner().DrawMatrix();
  if (!carrier_ || !carrier_->model_ || !carrier_->animator) return own;
  const Mat4 carrier = carrier_->Owner().DrawMatrix();
  const int bone = carrier_->model_->FindBone(carrierBone_).value_or(0);
  // Read from the right: into the world, into the carrier's space, along with the bone from rest
  // to pose, and back out. In the rest pose this leaves `own` unchanged. A bone that is not found
  // falls back to the first.
  return carrier * PoseOf(*carrier_->model_, *carrier_->animator)[bone] * glm::inverse(carrier) * own;
}

void ModelRenderer::Submit(DrawList& list) {
  if (!model_) return;
  const Mat4 toWorld = CarriedMatrix();
  if (!list.models.Sees(*model_, meshLevel, toWorld)) return;
  if (animator) {
    list.models.Add(*model_, meshLevel, material, toWorld, PoseOf(*model_, *animator));
  } else {
    list.models.Add(*model_, meshLevel, material, toWorld);
  }
}

}  // namespace engine
