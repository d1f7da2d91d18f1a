// Shows a model, in one draw call.
#pragma once

#include <string_view>

#include "engine/base/ref.h"
#include "engine/render/drawable.h"

namespace engine {

class Animator;
struct Model;

class ModelRenderer : public Drawable {
 public:
  // From 1 to 5: which of the model's pieces show.
  int meshLevel = 1;
  // Poses the bones by name, only when drawn or measured. Tracks of bones that the rig lacks are ignored.
  Ref<Animator> animator;

  ModelRenderer() = default;
  // By a name such as "toys/Barbarian".
  explicit ModelRenderer(std::string_view modelName, int level = 1);
  // The model must last as long as the run, as one from Assets::Load does.
  explicit ModelRenderer(const Model& model) : model_(&model) {}

  void SetModel(std::string_view modelName);
  const Model* GetModel() const { return model_; }

  // Of the rest pose.
  Bounds LocalBounds() const;
  // Of the pose of this moment.
  Bounds WorldBounds() const;

  // Makes this model ride on a bone of another, as a crown does on a head. Place its object as for the rest pose.
  void FollowBone(ModelRenderer& carrier, std::string_view bone);

  void Submit(DrawList& list) override;

 private:
  Mat4 CarriedMatrix() const;

  const Model* model_ = nullptr;
  Ref<ModelRenderer> carrier_;
  std::string carrierBone_;
};

}  // namespace engine
