// Owning wrappers of OpenGL ES 3 objects, for the engine's own drawing code. All need a current context.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/render/bitmap.h"

namespace engine::gl {

// Base of the wrappers, none of which can be copied or moved.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  unsigned Id() const { return id_; }

 protected:
  ~Object() = default;
  unsigned id_ = 0;
};

// Built from assets/shaders/NAME.vert and NAME.frag. The version and precision lines are put in front of both, and
// then `defines`. A shader that does not compile is an AssetError.
class Program : public Object {
 public:
  explicit Program(std::string_view name, std::string_view defines = {});
  ~Program();

  void Use() const;
  // These set a uniform of the program in use.
  void Set(std::string_view uniform, int value) const;
  void Set(std::string_view uniform, float value) const;
  void Set(std::string_view uniform, Vec2 value) const;
  void Set(std::string_view uniform, Vec3 value) const;
  void Set(std::string_view uniform, Vec4 value) const;
  void Set(std::string_view uniform, const Mat4& value) const;
  void Set(std::string_view uniform, std::span<const Vec4> values) const;

 private:
  int Location(std::string_view uniform) const;

  mutable std::map<std::string, int, std::less<>> locations_;
};

// One input of a vertex shader. Its location is its place in the list.
struct Attribute {
  // Bytes reach the shader as floats from 0 to 1.
  enum class Type { Float, Byte };
  int count = 0;
  std::size_t offset = 0;
  Type type = Type::Float;
};

// Indexed triangles. Upload once for a model, or every frame for a batch.
class Mesh : public Object {
 public:
  Mesh(std::size_t vertexSize, std::initializer_list<Attribute> attributes);
  ~Mesh();

  template <class Vertices>
  void Upload(const Vertices& vertices, std::span<const std::uint32_t> indices) {
    UploadBytes(std::as_bytes(std::span(vertices)), indices);
  }
  // Every four vertices, in order round the edge, make a quad of six indices.
  template <class Vertices>
  void UploadQuads(const Vertices& vertices) {
    Upload(vertices, QuadIndices(vertices.size() / 4));
  }

  // Each counts as one draw call.
  void Draw() const { Draw(0, indexCount_); }
  void Draw(std::size_t firstIndex, std::size_t indexCount) const;

 private:
  static std::span<const std::uint32_t> QuadIndices(std::size_t quads);
  void UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);

  unsigned vertexBuffer_ = 0, indexBuffer_ = 0;
  std::size_t indexCount_ = 0;
};

// RGBA with premultiplied alpha; v = 0 is a bitmap's top row. Filtered linearly and clamped.
class Texture2D : public Object {
 public:
  // Transparent.
  explicit Texture2D(Vec2i size);
  explicit Texture2D(const Bitmap& bitmap);
  ~Texture2D();

  Vec2i Size() const { return size_; }
  // `position` is where the bitmap's top left corner goes.
  void Upload(const Bitmap& bitmap, Vec2i position = {});
  // For a picture that is drawn much smaller than it is. Call it after the uploads.
  void GenerateMipmaps();
  void SetRepeating();
  void Bind(int unit = 0) const;

 private:
  Vec2i size_;
};

// Somewhere to draw.
class Framebuffer : public Object {
 public:
  // Into the texture, which must outlive it.
  explicit Framebuffer(const Texture2D& texture, bool withDepth = false);
  // Into buffers of its own, with depth.
  Framebuffer(Vec2i size, int samples);
  // Into the window.
  explicit Framebuffer(Vec2i windowSize);
  ~Framebuffer();

  Vec2i Size() const { return size_; }
  // From now on only this much of it, from row and column 0, is drawn to and copied.
  void UseCorner(Vec2i size) { size_ = size; }
  // Also sets the viewport.
  void Bind() const;
  // Leaves the target bound. With several samples a pixel, the sizes must be equal.
  void CopyTo(const Framebuffer& target) const;
  // Row 0 of the buffer becomes the bitmap's top row.
  Bitmap Read() const;

 private:
  Vec2i size_;
  unsigned colour_ = 0, depth_ = 0;
};

// Puts back, when it ends, the target, program, textures and switches that were set when it began.
class StateGuard {
 public:
  StateGuard();
  StateGuard(const StateGuard&) = delete;
  StateGuard& operator=(const StateGuard&) = delete;
  ~StateGuard();

 private:
  int framebuffer_ = 0, program_ = 0, vertexArray_ = 0, activeUnit_ = 0, textures_[2]{}, viewport_[4]{};
  unsigned switches_ = 0;
};

enum class Depth { Off, Test, TestAndWrite };
void SetDepth(Depth depth);
// Which triangles are left out, by how they wind on the target.
enum class Cull { Nothing, Clockwise, Anticlockwise };
void SetCulling(Cull cull);
// Blending is always of premultiplied colours.
void SetBlending(bool on);
// Clears colour and depth.
void Clear(Colour colour);
void ClearDepth();
// Waits until all drawing is done.
void Finish();
// Whether the processor does the drawing, for want of a graphics card.
bool IsSoftware();

// Draw calls since the run began.
std::uint64_t DrawCallsSoFar();

}  // namespace engine::gl
