// Components that slide a texture across its surface.
#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"

namespace engine {
class Drawable;
}

namespace game {

// Shows one offset on a list of renderers, which all take the first one's material.
class TextureScroller : public Component {
 public:
  std::vector<Ref<Drawable>> targetRenderers;

  // Disables itself when there is no renderer.
  void OnCreate() override;

 protected:
  virtual void ReportNoRenderer() const;
  void Show(Vec2 offset, std::string_view texture = "_MainTex") const;
  // Moves `offset_` on by a frame, and keeps each moving axis within -1 and 1.
  void Scroll(Vec2 speed);

  Vec2 offset_{0};
};

class ScrollingUVs : public TextureScroller {
 public:
  // In repeats of the texture a second.
  Vec2 speed{0};

  void Update() override;
};

// Starts from zero, whatever offset the material had.
class ScrollingUVGroup : public TextureScroller {
 public:
  std::string uvName = "_MainTex";
  Vec2 speed{0};

  void OnCreate() override;
  void Update() override;
};

// Scrolls the renderer on its own object.
class ScrollingUVsExternal : public TextureScroller {
 public:
  // Empty for the main texture.
  std::string uvName;
  Vec2 speed{0};

  void OnCreate() override;
  void Update() override;
};

// Scrolls the renderer on its own object. An axis with its `sin` flag laps to and fro instead.
class ScrollingUVsWater : public TextureScroller {
 public:
  Vec2 speed{0};
  // How far a lapping axis swings.
  float sinClampPercentage = 0;
  bool sinX = false, sinY = false;

  void OnCreate() override;
  void Update() override;

 private:
  void ReportNoRenderer() const override;
};

void Read(const Data& data, ScrollingUVsWater& water);

class ScrollingUVAnimated : public TextureScroller {
 public:
  // For an animation to drive.
  Vec2 uvOffset{0};

  void Update() override { Show(uvOffset); }
};

class SpriteScrollingUV : public Component {
 public:
  Ref<Drawable> target;
  bool autoScroll = false;
  Vec2 scrollValue{0}, scrollRate{0};

  void FixedUpdate() override;
};

// Scrolls a tiled image of the canvas.
class UIScrollingUV : public Component {
 public:
  Ref<Image> targetImage;
  // Works out `scrollValue`, the move of each fixed step, from `scrollRate`.
  bool autoScroll = false;
  Vec2 scrollRate{0}, scrollValue{0};

  void OnCreate() override;
  void FixedUpdate() override;
};

}  // namespace game
