// One layer of the floor.
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 corner;

uniform mat4 toClip;
uniform vec2 offset;
uniform float litSize;

// In the pattern, and in the light picture.
out vec4 uv;

void main() {
  uv = vec4(corner + offset, vec2(position.x, -position.z) / litSize + 0.5);
  gl_Position = toClip * vec4(position, 1.0);
}
