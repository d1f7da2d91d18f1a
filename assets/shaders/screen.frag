// Filters over a whole picture.
in vec2 uv;
out vec4 result;

uniform sampler2D picture;
uniform vec2 stride;

vec3 At(vec2 strides) { return texture(picture, uv + strides * stride).rgb; }

#ifdef BLUR
uniform float opacity;

// A bell-shaped average along one line.
void main() {
  vec3 sum = vec3(0.0);
  for (int i = -4; i <= 4; ++i) sum += At(vec2(i)) * float(5 - abs(i));
  result = vec4(sum / 25.0, 1.0) * opacity;
}
#else
float Lightness(vec2 strides) { return dot(At(strides), vec3(0.35, 0.5, 0.15)); }

// Averages along an edge, never across it, and leaves even areas as they are. The stride is one pixel.
void main() {
  float rising = Lightness(vec2(0.5)) - Lightness(vec2(-0.5));
  float falling = Lightness(vec2(0.5, -0.5)) - Lightness(vec2(-0.5, 0.5));
  vec2 along = vec2(falling - rising, rising + falling);
  along *= 0.6 / (max(abs(along.x), abs(along.y)) + 0.03);
  result = vec4((At(along) + At(-along)) * 0.5, 1.0);
}
#endif
