#pragma once
// A linked vertex and fragment shader. The sources are written once for both
// OpenGL 3.3 core and OpenGL ES 3.0: only the version line differs, and it is
// added here. A program is defined at start-up and compiled on first use, so
// opening the window builds only what the first frame draws (the widgets); a
// software renderer takes several milliseconds a program.
#include <string>

namespace tr {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // Keeps the sources; `defines` ("#define X 1\n" lines) select a variant of them.
  void Define(const char* label, const char* vertexBody, const char* fragmentBody, bool gles, std::string defines = {});
  // Compiles and links the defined program now; false with `error` when the driver refuses it.
  bool Build(std::string& error);
  // Builds on first call. False when the program cannot be built (said once in the log):
  // the caller skips what it would have drawn.
  bool Ready();
  bool built() const { return program_ != 0; }
  void Use() const;
  int Uniform(const char* uniformName) const;  // -1 when the shader has no such uniform
  unsigned id() const { return program_; }

 private:
  const char* label_ = "";
  const char* vertexBody_ = nullptr;
  const char* fragmentBody_ = nullptr;
  bool gles_ = false;
  bool failed_ = false;
  std::string defines_;
  unsigned program_ = 0;
};

}  // namespace tr
