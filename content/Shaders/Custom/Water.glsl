// Three layers that slide over each other, on a ground of _Color, in the shape of the main picture.
uniform sampler2D _TopTex, _MidTex, _BottomTex;
uniform vec4 _TopTexMap, _MidTexMap, _BottomTexMap, _Color, _TintColor, _TintColorTop;

vec4 over(vec4 top, vec4 bottom) { return top + bottom * (1.0 - top.a); }
vec4 layer(sampler2D picture, vec4 map) { return texture(picture, meshUv * map.xy + map.zw); }

vec4 shade() {
  vec4 water = over(layer(_BottomTex, _BottomTexMap) * 0.12, premultiplied(_Color));
  water = over(layer(_MidTex, _MidTexMap) * 0.25, water);
  water = over(layer(_TopTex, _TopTexMap) * premultiplied(_TintColorTop), water);
  return water * texture(_MainTex, uv) * tint * premultiplied(_TintColor);
}
