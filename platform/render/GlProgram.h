#pragma once
// A linked vertex and fragment shader. The sources are written once for both
// OpenGL 3.3 core and OpenGL ES 3.0: only the version line differs, and it is
// added here.
#include <string>

namespace tr {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // `defines` ("#define X 1\n" lines) select a variant of the same sources.
  bool Build(const char* label, const char* vertexBody, const char* fragmentBody, bool gles, std::string& error,
             const std::string& defines = {});
  void Use() const;
  int Uniform(const char* uniformName) const;  // -1 when the shader has no such uniform
  unsigned id() const { return program_; }

 private:
  unsigned program_ = 0;
};

}  // namespace tr
