/*
 * Tracks whether a GL context is ready and owns the programs, vertex arrays and buffers made in
 * it. Each new context raises a number by which objects tell whether their GL names still belong
 * to it, and destructors leave GL alone when they do not. Programs keep their sources, so an idle
 * one can be deleted and is linked again by its next `use`.
 */
#include "engine/render/Gl.h"

#include <algorithm>
#include <chrono>
#include <unordered_set>

namespace engine::gl {
namespace {

bool contextReady = false;
unsigned contextCount = 0;
bool compilerInUse = false;
std::chrono::steady_clock::time_point lastCompile;

/// Every program that lives, of whatever context.
std::unordered_set<const Program*>& programs() {
  // Never freed, so that a program destroyed while the process ends can still take itself out of
  // the set.
  static auto& all = *new std::unordered_set<const Program*>;
  return all;
}

// Puts the version line first, where GLSL ES requires it, so a source must not bring its own.
void attachShader(GLuint program, GLenum kind, std::string_view source) {
  const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}", source);
  const char* pointer = text.c_str();
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &pointer, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  std::array<char, 1024> message{};
  glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
  glAttachShader(program, shader);
  // An attached shader is only flagged here and goes with its program. Doing this before the throw
  // leaves `link` just the program to delete.
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error(fmt::format("a shader does not compile: {}", message.data()));
}

}  // namespace

bool ready() { return contextReady; }
unsigned contextNumber() { return contextCount; }

void setReady(bool ready) {
  contextReady = ready;
  compilerInUse = false;
  // The number stays the same while no context is ready, which is why destructors ask `ready()` as
  // well.
  if (ready) ++contextCount;
}

void releaseIdleCompiler(double seconds) {
  if (!compilerInUse || std::chrono::steady_clock::now() - lastCompile < std::chrono::duration<double>(seconds)) return;
  glReleaseShaderCompiler();
  compilerInUse = false;
}

bool compilerHeld() { return compilerInUse; }

Program::Program(std::string_view vertexSource, std::string_view fragmentSource)
    : vertexSource_(vertexSource), fragmentSource_(fragmentSource) {
  // Throws when the shaders fail, before the program is registered, so the set never holds a
  // half-built one.
  link();
  lastUsed_ = std::chrono::steady_clock::now();
  programs().insert(this);
}

Program::~Program() {
  programs().erase(this);
  if (name_ && ready() && !isStale()) glDeleteProgram(name_);
}

void Program::link() const {
  compilerInUse = true;
  lastCompile = std::chrono::steady_clock::now();
  const GLuint name = glCreateProgram();
  try {
    attachShader(name, GL_VERTEX_SHADER, vertexSource_);
    attachShader(name, GL_FRAGMENT_SHADER, fragmentSource_);
  } catch (...) {
    glDeleteProgram(name);
    throw;
  }
  glLinkProgram(name);
  GLint linked = 0;
  glGetProgramiv(name, GL_LINK_STATUS, &linked);
  if (linked) {
    // Set only on success: after a failure the old value stays, and a program without a name tries
    // again at its next `use`.
    name_ = name;
    return;
  }
  std::array<char, 1024> message{};
  glGetProgramInfoLog(name, message.size(), nullptr, message.data());
  glDeleteProgram(name);
  throw std::runtime_error(fmt::format("shaders do not link: {}", message.data()));
}

void Program::use() const {
  if (!name_) link();
  lastUsed_ = std::chrono::steady_clock::now();
  glUseProgram(name_);
}

void Program::releaseIdle(double seconds) {
  const auto before = std::chrono::steady_clock::now() - std::chrono::duration<double>(seconds);
  for (const Program* program : programs())
    if (program->name_ && !program->isStale() && program->lastUsed_ < before) {
      glDeleteProgram(program->name_);
      // Zero makes `use` link it anew, and keeps the destructor from deleting the name twice.
      program->name_ = 0;
    }
}

std::size_t Program::linkedCount() {
  return std::ranges::count_if(programs(),
                               [](const Program* program) { return program->name_ && !program->isStale(); });
}

VertexArray::VertexArray() {
  glGenVertexArrays(1, &array_);
  glGenBuffers(2, buffers_);
}

VertexArray::~VertexArray() {
  if (!ready() || isStale()) return;
  glDeleteBuffers(2, buffers_);
  glDeleteVertexArrays(1, &array_);
}

Buffer::~Buffer() {
  if (ready() && context_ == contextNumber()) glDeleteBuffers(1, &name_);
}

void VertexArray::bind() const {
  // The array comes first because the element buffer's binding is stored in whichever array is
  // bound.
  glBindVertexArray(array_);
  glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
}

void VertexArray::attribute(GLuint location, GLint components, GLenum type, std::size_t stride, std::size_t offset) {
  glEnableVertexAttribArray(location);
  // Types other than float are normalised, so an unsigned byte of 255 reads as 1.0. The call
  // applies to the array and buffer bound at that time, so `bind` has to come before it; `offset`
  // counts bytes into that buffer.
  glVertexAttribPointer(location, components, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                        reinterpret_cast<const void*>(offset));
}

}  // namespace engine::gl
