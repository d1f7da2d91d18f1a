// Filters over a whole picture.
in vec2 uv;
out vec4 result;

uniform sampler2D picture;

#ifdef BLUR
uniform vec2 stride;
uniform float opacity;

// A bell-shaped average along one line.
void main() {
  vec3 sum = vec3(0.0);
  for (int i = -4; i <= 4; ++i) sum += texture(picture, uv + float(i) * stride).rgb * float(5 - abs(i));
  result = vec4(sum / 25.0, 1.0) * opacity;
}
#else
uniform vec2 lastPixel;

// Whole pixels: in software a filtered look-up costs as much as four of these.
vec3 Pixel(int x, int y) {
  return texelFetch(picture, clamp(ivec2(gl_FragCoord.xy) + ivec2(x, y), ivec2(0), ivec2(lastPixel)), 0).rgb;
}

// Averages along an edge, never across it, and leaves even areas as they are.
void main() {
  vec3 middle = Pixel(0, 0), left = Pixel(-1, 0), right = Pixel(1, 0), below = Pixel(0, -1), above = Pixel(0, 1);
  const vec3 kLightness = vec3(0.35, 0.5, 0.15);
  vec2 along = abs(vec2(dot(above - below, kLightness), dot(right - left, kLightness)));
  along *= along;
  along *= 0.3 / (along.x + along.y + 0.002);
  result = vec4(middle + (left + right - 2.0 * middle) * along.x + (below + above - 2.0 * middle) * along.y, 1.0);
}
#endif
