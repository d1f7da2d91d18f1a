// The interface. Positions arrive in clip space and colours premultiplied.
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 colour;
layout(location = 3) in float grey;

out vec2 vUv;
out vec4 vColour;
flat out float vGrey;

void main() {
  vUv = uv;
  vColour = colour;
  vGrey = grey;
  gl_Position = vec4(position, 0.0, 1.0);
}
