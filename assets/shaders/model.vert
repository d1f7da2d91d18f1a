// Every piece is rigid and hangs on one bone.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 colour;
layout(location = 3) in vec4 traits;

uniform mat4 toClip;
uniform vec4 bones[BONES * 3];
uniform vec3 eye;
// Sheen, unlit.
uniform vec2 effects;

// The normal, and how far the surface is turned from the eye.
out vec4 surface;
// The colour, and its gloss; or -1 for a piece that glows.
out vec4 paint;
#if FINISH
// The place on the model, and whether the piece keeps its paint.
out vec4 spot;
#endif

void main() {
#if BONES > 1
  int row = int(traits.x * 255.0 + 0.5) * 3;
#else
  const int row = 0;
#endif
  mat3x4 bone = mat3x4(bones[row], bones[row + 1], bones[row + 2]);
  vec3 world = vec4(position, 1.0) * bone;
  vec3 facing = normalize(vec4(normal, 0.0) * bone);
  surface = vec4(facing, 1.0 - dot(facing, normalize(eye - world)));
  paint = vec4(colour.rgb, traits.z + effects.y > 0.5 ? -1.0 : colour.a);
#if FINISH
  spot = vec4(position, traits.y);
#endif
  gl_Position = toClip * vec4(world, 1.0);
}
