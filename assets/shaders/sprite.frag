// Both colours are premultiplied.
in vec2 uv;
in vec4 tint;
out vec4 result;

uniform sampler2D atlas;

void main() { result = texture(atlas, uv) * tint; }
