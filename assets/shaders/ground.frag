// The light picture holds 0.8 where it changes nothing, which leaves room for patches of sun.
in vec4 uv;
out vec4 result;

uniform sampler2D pattern, light;
uniform vec4 tint;

void main() { result = vec4(texture(pattern, uv.xy).rgb * texture(light, uv.zw).rgb * tint.rgb * 1.25, 1.0); }
