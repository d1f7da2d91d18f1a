// Owning wrappers of OpenGL ES 3 objects.
#include "engine/render/gl.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>

#include "engine/base/assets.h"

namespace engine::gl {
namespace {

// The running count of draw calls, and the index pattern that Mesh::QuadIndices extends and shares
// between meshes.
struct Shared {
  std::uint64_t drawCalls = 0;
  std::vector<std::uint32_t> quadIndices;
};

// The position here is the switch's bit in StateGuard::switches_, so saving and restoring must go
// through the same list.
constexpr std::array<GLenum, 4> kGuardedSwitches{GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST};

int Integer(GLenum name) {
  int value = 0;
  glGetIntegerv(name, &value);
  return value;
}

void Switch(GLenum name, bool on) { on ? glEnable(name) : glDisable(name); }

void AttachShader(GLuint program, GLenum stage, const std::string& path, std::string_view defines) {
  // The version must be the first line. The #line makes the compiler's messages count from the top
  // of the shader's own file, whatever the defines add.
  const std::string source =
      fmt::format("#version 300 es\nprecision highp float;\n{}\n#line 1\n{}", defines, Assets::ReadText(path));
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // An attached shader is only marked for deletion and goes once it is detached or its program is
  // deleted. Its status and log can still be read below.
  glDeleteShader(shader);

  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) return;
  // Zeroed, so an empty log is an empty string. A longer log is cut off to fit.
  std::array<char, 1024> log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  throw AssetError(fmt::format("{}: {}", path, log.data()));
}

// Bitmaps keep blue in the lowest byte, and GL red.
void SwapRedAndBlue(std::vector<std::uint32_t>& pixels) {
  // Alpha and green stay while the outer two change places: 0xFF112233 becomes 0xFF332211. Doing
  // it twice restores the pixel, so uploads and Framebuffer::Read share it.
  for (std::uint32_t& pixel : pixels) pixel = (pixel & 0xFF00FF00) | (pixel >> 16 & 255) | (pixel & 255) << 16;
}

// Into the bound texture, a few rows at a time: a converted copy of a large picture costs more than the upload itself.
// Without pixels the area becomes transparent.
void UploadInStrips(std::span<const std::uint32_t> pixels, Vec2i position, Vec2i size) {
  constexpr int kRowsInStrip = 32;
  std::vector<std::uint32_t> strip;
  for (int top = 0; top < size.y; top += kRowsInStrip) {
    // The last strip may be shorter: 70 rows go up as 32, 32 and 6.
    const int rows = std::min(kRowsInStrip, size.y - top);
    strip.resize(static_cast<std::size_t>(rows) * size.x);
    // Without pixels the strip keeps the zeros from resize. With them, the span must hold at least
    // size.x * size.y.
    if (!pixels.empty()) {
      std::ranges::copy(pixels.subspan(static_cast<std::size_t>(top) * size.x, strip.size()), strip.begin());
      SwapRedAndBlue(strip);
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, position.x, position.y + top, size.x, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    strip.data());
  }
}

// Leaves the new texture bound to unit 0, where UploadInStrips expects it. Its contents are
// undefined until then, which is why both constructors upload at once.
GLuint NewTexture(Vec2i size) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // GL's default filter wants mipmaps, and a texture without them would count as incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

// Attaches to the framebuffer that is bound now, so callers bind theirs first. 0 samples makes a
// plain buffer.
GLuint AttachRenderbuffer(GLenum attachment, GLenum format, Vec2i size, int samples) {
  GLuint buffer = 0;
  glGenRenderbuffers(1, &buffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  return buffer;
}

}  // namespace

// Compiles the .vert and .frag files of that name with the same defines and links them. A failure
// in either step throws an AssetError with the driver's log.
Program::Program(std::string_view name, std::string_view defines) {
  id_ = glCreateProgram();
  AttachShader(id_, GL_VERTEX_SHADER, fmt::format("shaders/{}.vert", name), defines);
  AttachShader(id_, GL_FRAGMENT_SHADER, fmt::format("shaders/{}.frag", name), defines);
  glLinkProgram(id_);

  GLint linked = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &linked);
  if (linked) return;
  std::array<char, 1024> log{};
  glGetProgramInfoLog(id_, log.size(), nullptr, log.data());
  throw AssetError(fmt::format("shaders/{}: {}", name, log.data()));
}

Program::~Program() { glDeleteProgram(id_); }

void Program::Use() const { glUseProgram(id_); }
// This and the other setters act on the program in use, so Use() must come first.
void Program::Set(std::string_view uniform, int value) const { glUniform1i(Location(uniform), value); }
void Program::Set(std::string_view uniform, float value) const { glUniform1f(Location(uniform), value); }
void Program::Set(std::string_view uniform, Vec2 value) const { glUniform2fv(Location(uniform), 1, &value.x); }
void Program::Set(std::string_view uniform, Vec3 value) const { glUniform3fv(Location(uniform), 1, &value.x); }
void Program::Set(std::string_view uniform, Vec4 value) const { glUniform4fv(Location(uniform), 1, &value.x); }

void Program::Set(std::string_view uniform, const Mat4& value) const {
  glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

void Program::Set(std::string_view uniform, std::span<const Vec4> values) const {
  // `values` must not be empty, since front() needs an element.
  glUniform4fv(Location(uniform), static_cast<GLsizei>(values.size()), &values.front().x);
}

// Asks GL once for each name and keeps the answer. That includes the -1 for a uniform the shader
// lacks, which GL then ignores when it is set. The copy into a string supplies the closing zero
// that GL needs.
int Program::Location(std::string_view uniform) const {
  auto found = locations_.find(uniform);
  if (found == locations_.end()) {
    const std::string name(uniform);
    found = locations_.emplace(name, glGetUniformLocation(id_, name.c_str())).first;
  }
  return found->second;
}

Mesh::Mesh(std::size_t vertexSize, std::initializer_list<Attribute> attributes) {
  glGenVertexArrays(1, &id_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  // Bound before the buffers, because the vertex array records the index buffer and the attribute
  // layout. Draw then only has to bind the array.
  glBindVertexArray(id_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  // Locations count up from 0 in the order of the list, so the shader's inputs must be numbered
  // the same way.
  for (GLuint location = 0; const Attribute& attribute : attributes) {
    const bool bytes = attribute.type == Attribute::Type::Byte;
    glEnableVertexAttribArray(location);
    // Bytes are normalised, so 255 reaches the shader as 1.0. The offset counts bytes from the
    // start of a vertex in the bound buffer, though GL takes it as a pointer.
    glVertexAttribPointer(location++, attribute.count, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes,
                          static_cast<GLsizei>(vertexSize), reinterpret_cast<const void*>(attribute.offset));
  }
}

Mesh::~Mesh() {
  glDeleteVertexArrays(1, &id_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
}

void Mesh::Draw(std::size_t firstIndex, std::size_t indexCount) const {
  // An empty range makes no GL call and does not add to the count.
  if (indexCount == 0) return;
  glBindVertexArray(id_);
  // GL wants the start in bytes: index 6 begins at byte 24.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
  ++RunState<Shared>().drawCalls;
}

// Two triangles for each quad of four vertices, corners 0 1 2 and 0 2 3. The second quad starts at
// 6 / 6 * 4 = 4 and so gets 4 5 6 4 6 7. The shared list only grows, and the returned span is
// valid until a later call makes it grow again.
std::span<const std::uint32_t> Mesh::QuadIndices(std::size_t quads) {
  auto& indices = RunState<Shared>().quadIndices;
  while (indices.size() < quads * 6) {
    const auto first = static_cast<std::uint32_t>(indices.size() / 6 * 4);
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  return std::span(indices).first(quads * 6);
}

void Mesh::UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
  // The index buffer is reached through the bound vertex array, so this must come first or another
  // mesh's indices would be replaced. The vertex buffer is not part of that binding and is bound
  // by itself.
  glBindVertexArray(id_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // Replaces the buffer's whole contents, so a mesh can be filled again with a different size.
  glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), GL_DYNAMIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), GL_DYNAMIC_DRAW);
  indexCount_ = indices.size();
}

Texture2D::Texture2D(Vec2i size) : size_(glm::max(size, 1)) {
  id_ = NewTexture(size_);
  UploadInStrips({}, {}, size_);
}

// An empty bitmap becomes one transparent pixel, as GL cannot sample a texture without any.
Texture2D::Texture2D(const Bitmap& bitmap) : size_(glm::max(bitmap.Size(), 1)) {
  id_ = NewTexture(size_);
  UploadInStrips(bitmap.Pixels(), {}, size_);
}

Texture2D::~Texture2D() { glDeleteTextures(1, &id_); }

// The bitmap must fit into the texture at `position`; GL refuses a strip that reaches over the
// edge. Only the full-size level is written, so mipmaps need GenerateMipmaps() again.
void Texture2D::Upload(const Bitmap& bitmap, Vec2i position) {
  Bind();
  UploadInStrips(bitmap.Pixels(), position, bitmap.Size());
}

void Texture2D::GenerateMipmaps() {
  Bind();
  glGenerateMipmap(GL_TEXTURE_2D);
  // Blending two levels would double the cost of every pixel in software.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

void Texture2D::SetRepeating() {
  Bind();
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

void Texture2D::Bind(int unit) const {
  // The unit stays active, so the texture calls that follow a Bind act on this texture.
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, id_);
}

Framebuffer::Framebuffer(const Texture2D& texture, bool withDepth) : size_(texture.Size()) {
  // Bind changes the framebuffer and the viewport, and the guard puts the caller's back at the end
  // of the constructor.
  const StateGuard guard;
  glGenFramebuffers(1, &id_);
  Bind();
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(), 0);
  // 0 samples, to match the texture: attachments with different sample counts make a framebuffer
  // incomplete.
  if (withDepth) depth_ = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size_, 0);
}

Framebuffer::Framebuffer(Vec2i size, int samples) : size_(size) {
  const StateGuard guard;
  glGenFramebuffers(1, &id_);
  Bind();
  colour_ = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
  depth_ = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
}

// Makes no GL objects and only notes the size for the viewport and for copies.
Framebuffer::Framebuffer(Vec2i windowSize) : size_(windowSize) {}

Framebuffer::~Framebuffer() {
  glDeleteFramebuffers(1, &id_);
  glDeleteRenderbuffers(1, &colour_);
  glDeleteRenderbuffers(1, &depth_);
}

void Framebuffer::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, id_);
  glViewport(0, 0, size_.x, size_.y);
}

void Framebuffer::CopyTo(const Framebuffer& target) const {
  // Binds the target for both reading and drawing, so the source has to be bound for reading after
  // it.
  target.Bind();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, id_);
  // Only colour is copied, and several samples become one pixel here. Equal sizes copy exactly,
  // others are smoothed. GL ES does not let a multisampled source change size on the way.
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, target.size_.x, target.size_.y, GL_COLOR_BUFFER_BIT,
                    size_ == target.size_ ? GL_NEAREST : GL_LINEAR);
  // Makes the target the one to read from as well, instead of leaving this one bound there.
  target.Bind();
}

// Works on a framebuffer with one sample a pixel, as GL does not read multisampled ones directly;
// CopyTo a plain one first. This framebuffer stays bound afterwards.
Bitmap Framebuffer::Read() const {
  Bitmap bitmap(size_);
  Bind();
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
  SwapRedAndBlue(bitmap.Pixels());
  return bitmap;
}

StateGuard::StateGuard()
    : framebuffer_(Integer(GL_DRAW_FRAMEBUFFER_BINDING)),
      program_(Integer(GL_CURRENT_PROGRAM)),
      vertexArray_(Integer(GL_VERTEX_ARRAY_BINDING)),
      activeUnit_(Integer(GL_ACTIVE_TEXTURE)) {
  glGetIntegerv(GL_VIEWPORT, viewport_);
  for (unsigned unit = 0; unit < std::size(textures_); ++unit) {
    // GL reports the texture of the active unit only, so each is made active in turn. The caller's
    // active unit was already noted above.
    glActiveTexture(GL_TEXTURE0 + unit);
    textures_[unit] = Integer(GL_TEXTURE_BINDING_2D);
  }
  // One bit for each switch: blending and culling on, the others off, gives 1 + 4 = 5.
  for (std::size_t i = 0; i < kGuardedSwitches.size(); ++i) switches_ |= glIsEnabled(kGuardedSwitches[i]) << i;
  // A scissor left on by the caller would cut off clears and copies made under the guard.
  glDisable(GL_SCISSOR_TEST);
}

StateGuard::~StateGuard() {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glUseProgram(program_);
  glBindVertexArray(vertexArray_);
  glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
  for (unsigned unit = 0; unit < std::size(textures_); ++unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, textures_[unit]);
  }
  // After the loop, which leaves its own last unit active.
  glActiveTexture(activeUnit_);
  for (std::size_t i = 0; i < kGuardedSwitches.size(); ++i) Switch(kGuardedSwitches[i], switches_ >> i & 1);
}

void SetDepth(Depth depth) {
  Switch(GL_DEPTH_TEST, depth != Depth::Off);
  // Equal depths pass, so a surface can be drawn again over itself.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(depth == Depth::TestAndWrite);
}

void SetCulling(Cull cull) {
  Switch(GL_CULL_FACE, cull != Cull::Nothing);
  // GL drops back faces unless told otherwise, so the winding to be dropped is the one not named
  // as front: counter-clockwise in front drops the clockwise triangles.
  glFrontFace(cull == Cull::Clockwise ? GL_CCW : GL_CW);
}

void SetBlending(bool on) {
  Switch(GL_BLEND, on);
  // For colours already multiplied by their alpha. Half-transparent red, (0.5, 0, 0, 0.5), over
  // white gives (1, 0.5, 0.5).
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Clear(Colour colour) {
  // Takes straight alpha and multiplies it in, to match the blending.
  glClearColor(colour.r * colour.a, colour.g * colour.a, colour.b * colour.a, colour.a);
  // glClear obeys the depth mask, so after a pass that only tests depth the old depths would stay.
  // The mask is left on.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void ClearDepth() {
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

// Waits until GL has carried out the commands given so far.
void Finish() { glFinish(); }

bool IsSoftware() {
  // Needs a current context, without which GL has no name to return.
  const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                             [renderer](const char* name) { return renderer.find(name) != renderer.npos; });
}

// A running total, so the cost of a stretch of work is the difference between two readings.
std::uint64_t DrawCallsSoFar() { return RunState<Shared>().drawCalls; }

}  // namespace engine::gl
