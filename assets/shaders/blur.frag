// A bell-shaped average along one line.
in vec2 uv;
out vec4 result;

uniform sampler2D picture;
uniform vec2 stride;
uniform float opacity;

void main() {
  vec3 sum = vec3(0.0);
  for (int i = -4; i <= 4; ++i) sum += texture(picture, uv + stride * float(i)).rgb * float(5 - abs(i));
  result = vec4(sum / 25.0, 1.0) * opacity;
}
