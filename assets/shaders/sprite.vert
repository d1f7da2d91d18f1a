// Quads that are already placed in the world.
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 corner;
layout(location = 2) in vec4 colour;

uniform mat4 toClip;

out vec2 uv;
out vec4 tint;

void main() {
  uv = corner;
  tint = colour;
  gl_Position = toClip * vec4(position, 1.0);
}
