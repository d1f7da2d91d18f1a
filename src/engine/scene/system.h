// A part of the engine that works on all its components at once, at fixed moments of the frame.
#pragma once

namespace engine {

// Derive from it and reach the one instance through RunState: it joins the frame when first used.
class System {
 public:
  // Within one moment systems run in this order.
  enum class Order { Services, Canvas, Navigation, Physics, Render, Audio };

  explicit System(Order order);
  System(const System&) = delete;
  System& operator=(const System&) = delete;
  virtual ~System();

  // After the frame's input is known and before any fixed step: pointer events and service answers.
  virtual void BeginFrame() {}
  // After the components' fixed updates: navigation and contacts.
  virtual void AfterFixedUpdate() {}
  // After late updates and before drawing, whether or not the frame is drawn.
  virtual void AfterLateUpdate() {}

 private:
  friend class World;
  Order order_;
};

}  // namespace engine
