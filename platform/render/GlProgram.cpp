#include "platform/render/GlProgram.h"

#include <epoxy/gl.h>

#include <vector>

namespace tr {

namespace {

GLuint Compile(GLenum stage, const char* body, bool gles, const std::string& defines, std::string& error) {
  const char* header = gles ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                            : "#version 330 core\nprecision highp float;\n";
  const char* sources[] = {header, defines.c_str(), body};
  GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 3, sources, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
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

bool GlProgram::Build(const char* label, const char* vertexBody, const char* fragmentBody, bool gles, std::string& error,
                      const std::string& defines) {
  GLuint vertex = Compile(GL_VERTEX_SHADER, vertexBody, gles, defines, error);
  GLuint fragment = vertex ? Compile(GL_FRAGMENT_SHADER, fragmentBody, gles, defines, error) : 0;
  if (!vertex || !fragment) {
    if (vertex) glDeleteShader(vertex);
    error = std::string(label) + " " + error;
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  glLinkProgram(program_);
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (ok == GL_TRUE) return true;
  char log[1024] = {};
  glGetProgramInfoLog(program_, sizeof log, nullptr, log);
  error = std::string(label) + " shader link: " + log;
  glDeleteProgram(program_);
  program_ = 0;
  return false;
}

void GlProgram::Use() const { glUseProgram(program_); }

int GlProgram::Uniform(const char* uniformName) const { return glGetUniformLocation(program_, uniformName); }

}  // namespace tr
