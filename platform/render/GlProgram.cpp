/*
 * Compiles and links a shader pair on demand. Define stores the sources, Ready calls Build once
 * and remembers failure, and Use and Uniform work on the resulting program_. Building, using and
 * deleting need a current GL context.
 */
#include "platform/render/GlProgram.h"

#include <epoxy/gl.h>

#include <utility>
#include <vector>

#include "platform/core/Log.h"

namespace tr {

namespace {

GLuint Compile(GLenum stage, const char* body, bool gles, const std::string& defines, std::string& error) {
  const char* header = gles ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                            : "#version 330 core\nprecision highp float;\n";
  // The version line must come first in GLSL, and the defines must precede the body that tests
  // them.
  const char* sources[] = {header, defines.c_str(), body};
  GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 3, sources, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // The reported length includes the terminator; at least one zeroed byte keeps log.data() a valid
  // string.
  std::vector<char> log(static_cast<size_t>(length > 1 ? length : 1), '\0');
  glGetShaderInfoLog(shader, length, nullptr, log.data());
  error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
  glDeleteShader(shader);
  return 0;
}

}  // namespace

GlProgram::~GlProgram() {
  if (program_) glDeleteProgram(program_);
}

void GlProgram::Define(const char* label, const char* vertexBody, const char* fragmentBody, bool gles, std::string defines) {
  // Only the pointers are kept, so the label and both bodies must outlive this object; the defines
  // are owned.
  label_ = label;
  vertexBody_ = vertexBody;
  fragmentBody_ = fragmentBody;
  gles_ = gles;
  defines_ = std::move(defines);
}

bool GlProgram::Ready() {
  if (program_) return true;
  // After a failure, later calls return here without compiling or logging again.
  if (failed_ || !vertexBody_) return false;
  std::string error;
  if (Build(error)) return true;
  failed_ = true;
  Log::Error(error + "; what it draws is left out");
  return false;
}

bool GlProgram::Build(std::string& error) {
  if (program_) return true;
  GLuint vertex = Compile(GL_VERTEX_SHADER, vertexBody_, gles_, defines_, error);
  // Skipped after a vertex failure, so error keeps the first stage's message.
  GLuint fragment = vertex ? Compile(GL_FRAGMENT_SHADER, fragmentBody_, gles_, defines_, error) : 0;
  if (!vertex || !fragment) {
    if (vertex) glDeleteShader(vertex);
    error = std::string(label_) + " " + error;
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  glLinkProgram(program_);
  // Attached shaders are only marked for deletion and go away with the program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (ok == GL_TRUE) return true;
  char log[1024] = {};
  glGetProgramInfoLog(program_, sizeof log, nullptr, log);
  error = std::string(label_) + " shader link: " + log;
  glDeleteProgram(program_);
  // Zero keeps built() false and stops the destructor from deleting the program again.
  program_ = 0;
  return false;
}

void GlProgram::Use() const { glUseProgram(program_); }

int GlProgram::Uniform(const char* uniformName) const { return glGetUniformLocation(program_, uniformName); }

}  // namespace tr
