// Glossy plastic in afternoon light: a warm key, sky and floor ambient, a tight highlight and a rim.
in vec4 surface;
in vec4 paint;
out vec4 result;

uniform vec3 toLight, halfway;
uniform vec4 tint;
uniform vec2 effects;

const vec3 kKey = vec3(0.44, 0.39, 0.28);
const vec3 kSky = vec3(0.70, 0.73, 0.82);
const vec3 kFloor = vec3(0.62, 0.54, 0.60);

#if FINISH
in vec4 spot;
uniform vec3 finishShade, finishBody, finishShine;
// Mirror, edge glow, stars.
uniform vec3 finishTraits;
uniform vec3 viewUp;
uniform float time;

vec3 Finished(vec3 normal, float lit, float edge) {
  // The paint's own lightness shows through, so that the pieces can still be told apart.
  float value = dot(paint.rgb, vec3(0.35, 0.5, 0.15));
  float upness = dot(normal, viewUp);
  float mirrored = smoothstep(-0.05, 0.45, upness) * 0.3 - (1.0 - smoothstep(0.0, 0.35, abs(upness + 0.2))) * 0.26;
  float tone = value * value * 0.75 + lit * 0.38 + 0.08 + mirrored * finishTraits.x;
  vec3 colour = mix(finishShade, finishBody, clamp(tone * 1.25, 0.0, 1.0));
  colour = mix(colour, finishShine, clamp((tone - 0.9) * 1.2, 0.0, 1.0) * finishTraits.x + edge * edge * finishTraits.y * 0.8);

  vec3 place = spot.xyz * 11.0 + vec3(0.0, time * 0.25, 0.0);
  float pick = fract(sin(dot(floor(place), vec3(12.99, 78.23, 37.72))) * 43758.5);
  float star = (1.0 - smoothstep(0.05, 0.15 + pick * 0.25, length(fract(place) - 0.5))) * step(pick, finishTraits.z * 0.7);
  float cloud = max(0.0, sin(place.x * 0.7 + place.y * 0.9) * sin(place.z * 0.6 - place.y * 0.4));
  return colour + star + vec3(0.0, 0.3, 0.45) * cloud * finishTraits.z;
}
#endif

void main() {
  vec3 normal = normalize(surface.xyz);
  float lit = clamp(dot(normal, toLight) * 0.85 + 0.25, 0.0, 1.0);
  float edge = clamp(surface.w, 0.0, 1.0);
  float gloss = max(paint.a, 0.0);
  vec3 colour = paint.rgb * (mix(kFloor, kSky, normal.y * 0.5 + 0.5) + kKey * lit);
#if FINISH
  colour = mix(Finished(normal, lit, edge), colour, spot.w);
  gloss = mix(1.0, gloss, spot.w);
#endif

  float glint = clamp(dot(normal, halfway) * 8.0 - 7.0, 0.0, 1.0);
  glint *= glint;
  float core = clamp(glint * 4.5 - 3.3, 0.0, 1.0);
  float rim = edge * edge * edge * (normal.y * 0.35 + 0.5);
  colour += (glint * 0.1 + core * 0.5) * gloss * gloss + vec3(0.55, 0.52, 0.5) * rim * (0.3 + gloss * 0.5);

  colour = (paint.a < -0.5 ? paint.rgb : colour) * tint.rgb;
  colour = mix(colour, vec3(1.0, 0.98, 0.85), effects.x * (0.55 + 0.45 * edge));
  result = vec4(min(colour, 1.0), 1.0) * tint.a;
}
