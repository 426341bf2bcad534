// The moon, lit by one light. The ball's texture coordinates are its longitude and latitude, so the normal of each
// pixel is read from them, as smooth as the ball is round however few its faces.
uniform float _LightX, _LightY, _LightZ;  // towards the light, in the ball's own space
uniform float _Softness;                  // how wide the line between day and night is
uniform float _Relief;                    // how much the lit side darkens towards its edge
uniform vec4 _SunColor, _ShadowColor;     // the light of day; the faint light that the night side still has

vec4 shade() {
  float longitude = (meshUv.x - 0.5) * 6.2831853, latitude = (meshUv.y - 0.5) * 3.1415927;
  vec3 normal = vec3(cos(latitude) * sin(longitude), sin(latitude), -cos(latitude) * cos(longitude));
  vec3 toLight = normalize(vec3(_LightX, _LightY, _LightZ) + vec3(0.0, 0.0, 1e-6));
  float facing = dot(normal, toLight);
  float day = smoothstep(-_Softness, _Softness, facing);
  vec3 surface = texture(_MainTex, uv).rgb;
  vec3 lit = surface * _SunColor.rgb * mix(1.0, 0.55 + 0.45 * max(facing, 0.0), _Relief);
  vec3 night = surface * _ShadowColor.a + _ShadowColor.rgb;
  return vec4(mix(night, lit, day), 1.0) * tint;
}
