// The flash of a tapped building: as it is at a factor of 0.5, brightest at 1.
uniform vec4 _TintColor;
uniform float specularFactor;

vec4 shade() {
  vec4 color = texture(_MainTex, uv) * tint * premultiplied(_TintColor);
  return vec4(mix(color.rgb, vec3(1.0, 0.97, 0.85) * color.a, clamp(specularFactor - 0.5, 0.0, 0.5)), color.a);
}
