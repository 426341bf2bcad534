/*
 * Builds the GL programs that draw a shot and fills in their uniforms. A shared vertex stage is
 * paired with a fragment source put together around one shade() function, and the result is kept
 * in a map under its ShotVariant. The setters use glUniform calls, which write to the program in
 * use, so the caller must make the given program current before calling them.
 */
#include "engine/world/ShotPrograms.h"

#include <glm/gtc/type_ptr.hpp>

#include <map>

#include "engine/content/Resources.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Log.h"
#include "engine/world/Shot.h"

namespace engine {
namespace {

// gl_InstanceID indexes places, so one draw call can hold at most 32 instances. Alpha is clamped
// before rgb is multiplied by it, which makes tint premultiplied from here on. With a fog start of
// 10 and a depth of 20, fog is (10, 0.05), and a point at distance 20 gets a fogShare of 0.5.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 corner;
layout(location = 2) in vec4 paint;
layout(location = 3) in vec3 normal;
uniform mat4 viewProjection, places[32];
uniform vec4 uvMap, color, distancePlane;
uniform vec2 fog;  // start, 1 / depth
uniform bool lit;
out vec2 uv, meshUv;
out vec4 tint;
out float fogShare;
const vec3 toSun = vec3(-0.48, 0.78, -0.40), sunlight = vec3(0.60, 0.56, 0.46), skylight = vec3(0.53, 0.56, 0.63);
void main() {
  mat4 place = places[gl_InstanceID];
  vec4 world = place * vec4(position, 1.0);
  gl_Position = viewProjection * world;
  meshUv = corner;
  uv = corner * uvMap.xy + uvMap.zw;
  tint = paint * color;
  if (lit) tint.rgb *= skylight + sunlight * max(dot(normalize(mat3(place) * normal), toSun), 0.0);
  tint.a = clamp(tint.a, 0.0, 1.0);
  tint.rgb *= tint.a;
  fogShare = (dot(distancePlane, world) - fog.x) * fog.y;
})";

constexpr std::string_view kFragmentStart = R"(
in vec2 uv, meshUv;
in vec4 tint;
in float fogShare;
uniform sampler2D _MainTex;
uniform vec4 fogColor;
uniform float coverage;
out vec4 pixel;
vec4 premultiplied(vec4 color) { return vec4(color.rgb * color.a, color.a); }
)";

// A cutout pixel that survives is divided by its own alpha, which undoes the premultiplication and
// leaves it opaque. The fog colour is scaled by the pixel's alpha so that it mixes with a
// premultiplied colour.
constexpr std::string_view kFragmentEnd = R"(
void main() {
  pixel = shade();
#ifdef CUTOUT
  if (pixel.a < 0.5) discard;
  pixel /= pixel.a;
#endif
#ifdef FOG
  pixel.rgb = mix(pixel.rgb, fogColor.rgb * pixel.a * coverage, clamp(fogShare, 0.0, 1.0) * fogColor.a);
#endif
  pixel.a *= coverage;
})";

// The bias of -0.5 leans towards the sharper mip level.
constexpr std::string_view kTextured = "vec4 shade() { return texture(_MainTex, uv, -0.5) * tint; }";
/// For a picture sampled from its full-size level alone, which needs no bias towards it.
constexpr std::string_view kTexturedFullSize = "vec4 shade() { return texture(_MainTex, uv) * tint; }";
constexpr std::string_view kPlain = "vec4 shade() { return tint; }";

std::unique_ptr<gl::Program> compile(const ShotVariant& variant, std::string_view shade) {
  return std::make_unique<gl::Program>(
      kVertexShader, fmt::format("{}{}{}{}\n{}", variant.cutout ? "#define CUTOUT\n" : "",
                                 variant.fog ? "#define FOG\n" : "", kFragmentStart, shade, kFragmentEnd));
}

}  // namespace

const gl::Program& shotProgram(const ShotVariant& variant) {
  // The map is never destroyed, so no program is deleted during static destruction.
  static auto& programs = *new std::map<ShotVariant, std::unique_ptr<gl::Program>>;
  auto& program = programs[variant];
  if (program && program->isStale()) program = nullptr;
  if (!program && !variant.shader.empty())
    log::contain("Shaders/" + variant.shader, [&] {
      // A missing file becomes source that cannot compile. If no program comes of it, the built-in
      // one below is stored under the same key, so the material's shader is not tried again until
      // that program goes stale.
      program = compile(variant, resources::read("Shaders/" + variant.shader, ".glsl").value_or("#error missing"));
    });
  if (!program)
    program = compile(variant, !variant.textured ? kPlain : variant.fullSize ? kTexturedFullSize : kTextured);
  return *program;
}

void setUniform(const gl::Program& program, const char* name, Color color) {
  glUniform4f(program.uniform(name), color.r, color.g, color.b, color.a);
}
void setUniform(const gl::Program& program, const char* name, const Vec4& value) {
  glUniform4fv(program.uniform(name), 1, glm::value_ptr(value));
}
void setUniform(const gl::Program& program, const char* name, const Mat4& value) {
  glUniformMatrix4fv(program.uniform(name), 1, GL_FALSE, glm::value_ptr(value));
}

void setProperties(const gl::Program& program, const Material& material) {
  for (const auto& [name, number] : material.numbers()) glUniform1f(program.uniform(name.c_str()), number);
  // Uniform values stay in a program between draws. Without these defaults, a material that sets
  // neither colour would keep those of the material before it.
  setUniform(program, Material::kColor.data(), Color::white());
  setUniform(program, Material::kTint.data(), Color::white());
  for (const auto& [name, color] : material.colors()) setUniform(program, name.c_str(), color);
  GLint unit = 0;
  for (const auto& [name, layer] : material.layers()) {
    setUniform(program, (name + "Map").c_str(), uvMapOf(layer.picture, layer));
    if (name == Material::kMainPicture) continue;
    // The unit is raised before use, so unit 0 is never bound here: the first extra picture gets
    // unit 1, the next unit 2.
    glActiveTexture(GL_TEXTURE0 + ++unit);
    (layer.picture ? layer.picture.texture() : Texture::white())->bind();
    glUniform1i(program.uniform(name.c_str()), unit);
  }
}

}  // namespace engine
