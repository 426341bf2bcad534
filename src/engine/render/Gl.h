#pragma once

// OpenGL ES 3 and the few wrappers that the renderers share. Call these only while rasterising.

#include <GLES3/gl3.h>

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::gl {

/// Whether a context exists. Destructors ask before they free GL objects.
bool ready();
void setReady(bool ready);
/// Counts the contexts of this process from 1, so that what outlives one can tell that its GL names are void.
unsigned contextNumber();

/// Lets the driver drop what its shader compiler keeps from one compile to the next (its built-in functions, some
/// megabytes in a renderer on the CPU) once no program has been made for `seconds`. The next program made has them
/// built again, which costs it a few milliseconds.
void releaseIdleCompiler(double seconds);
/// Whether a program has been made since the compiler was last let go, in this context.
bool compilerHeld();

/// A linked pair of shaders. The sources leave out the version and precision lines. Throws on a compile error.
class Program {
 public:
  Program(std::string_view vertexSource, std::string_view fragmentSource);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  /// Made in a context that has gone since.
  bool isStale() const { return context_ != contextNumber(); }
  /// Draws with it from now on, linking it again first if it was let go. Its uniforms are to be set after.
  void use() const;
  GLint uniform(const char* name) const { return glGetUniformLocation(name_, name); }

  /// Lets the driver drop its copy of each program of this context that has not been used for `seconds`, with all
  /// that it compiled for it (a megabyte or two each in a renderer on the CPU), as the camera's while a full-screen
  /// menu hides the town. The next use links it again from its sources.
  static void releaseIdle(double seconds);
  /// How many programs of this context the driver holds.
  static std::size_t linkedCount();

 private:
  void link() const;

  std::string vertexSource_, fragmentSource_;
  mutable GLuint name_ = 0;
  unsigned context_ = contextNumber();
  mutable std::chrono::steady_clock::time_point lastUsed_;
};

/// A vertex array with one vertex buffer and one index buffer.
class VertexArray {
 public:
  VertexArray();
  VertexArray(const VertexArray&) = delete;
  VertexArray& operator=(const VertexArray&) = delete;
  ~VertexArray();

  bool isStale() const { return context_ != contextNumber(); }
  /// Binds the array and both buffers, ready for `glBufferData`, `attribute` and drawing.
  void bind() const;
  /// Describes one attribute of the bound array. Integer types are normalised.
  static void attribute(GLuint location, GLint components, GLenum type, std::size_t stride, std::size_t offset);

 private:
  GLuint array_ = 0;
  GLuint buffers_[2] = {};
  unsigned context_ = contextNumber();
};

/// A buffer of its own, such as indices that change with every part of a frame drawn.
class Buffer {
 public:
  Buffer() { glGenBuffers(1, &name_); }
  Buffer(const Buffer&) = delete;
  Buffer& operator=(const Buffer&) = delete;
  ~Buffer();

  GLuint name() const { return name_; }

 private:
  GLuint name_ = 0;
  unsigned context_ = contextNumber();
};

}  // namespace engine::gl
