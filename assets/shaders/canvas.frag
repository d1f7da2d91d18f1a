// The interface: a tinted picture, drained of colour where it is greyed.
uniform sampler2D picture;

in vec2 vUv;
in vec4 vColour;
flat in float vGrey;

out vec4 fragment;

void main() {
  vec4 tinted = texture(picture, vUv) * vColour;
  fragment = vec4(mix(tinted.rgb, vec3(dot(tinted.rgb, vec3(0.3, 0.59, 0.11))), vGrey), tinted.a);
}
