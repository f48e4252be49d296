// The WebGL calls underneath the GL 1.1 layer, by the names emscripten gives them besides the
// plain ones (the plain names are the layer's own).
#pragma once

#define MERIVANTH_GL_CALLS_THEMSELVES
#include "platform/gl.h"

extern "C" {
void emscripten_glEnable(GLenum cap);
void emscripten_glDisable(GLenum cap);
void emscripten_glBindTexture(GLenum target, GLuint texture);
void emscripten_glGenTextures(GLsizei n, GLuint* textures);
void emscripten_glDeleteTextures(GLsizei n, const GLuint* textures);
// The context may be WebGL 2 or the WebGL 1 fallback, and WebGL 1 demands that internalFormat
// equal format; null pixels allocate the level filled with zeros.
void emscripten_glTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width,
                             GLsizei height, GLint border, GLenum format, GLenum type,
                             const void* pixels);
void emscripten_glTexParameteri(GLenum target, GLenum name, GLint value);
// GL_UNPACK_ALIGNMENT starts at 4, so an RGB byte row 5 pixels wide (15 bytes) is read as 16
// unless it is set to 1.
void emscripten_glPixelStorei(GLenum name, GLint value);
void emscripten_glGetIntegerv(GLenum name, GLint* values);
GLenum emscripten_glGetError();
void emscripten_glBlendFunc(GLenum source, GLenum destination);
void emscripten_glDepthFunc(GLenum function);
// The mask gates glClear too: with GL_FALSE set, clearing GL_DEPTH_BUFFER_BIT leaves the old
// depths in place.
void emscripten_glDepthMask(GLboolean flag);
void emscripten_glViewport(GLint x, GLint y, GLsizei width, GLsizei height);
void emscripten_glClear(GLbitfield mask);
void emscripten_glClearColor(GLclampf r, GLclampf g, GLclampf b, GLclampf a);
void emscripten_glClearDepthf(GLclampf depth);
// Rows come bottom first. The context is created without preserveDrawingBuffer, so the default
// framebuffer must be read before control returns to the browser, which may then discard the
// picture.
void emscripten_glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format,
                             GLenum type, void* pixels);
void emscripten_glFinish();
void emscripten_glFlush();
void emscripten_glCullFace(GLenum mode);
void emscripten_glScissor(GLint x, GLint y, GLsizei width, GLsizei height);
GLuint emscripten_glCreateShader(GLenum type);
// With null lengths each source string must end in a zero byte.
void emscripten_glShaderSource(GLuint shader, GLsizei count, const char* const* sources,
                               const GLint* lengths);
void emscripten_glCompileShader(GLuint shader);
void emscripten_glGetShaderiv(GLuint shader, GLenum name, GLint* value);
void emscripten_glGetShaderInfoLog(GLuint shader, GLsizei size, GLsizei* length, char* log);
GLuint emscripten_glCreateProgram();
void emscripten_glAttachShader(GLuint program, GLuint shader);
// Takes effect only at the next glLinkProgram, so it must come before the link.
void emscripten_glBindAttribLocation(GLuint program, GLuint index, const char* name);
void emscripten_glLinkProgram(GLuint program);
void emscripten_glGetProgramiv(GLuint program, GLenum name, GLint* value);
void emscripten_glGetProgramInfoLog(GLuint program, GLsizei size, GLsizei* length, char* log);
void emscripten_glUseProgram(GLuint program);
// Gives -1 for a name that is not an active uniform; the glUniform calls silently ignore that
// location. Linking again makes earlier locations invalid.
GLint emscripten_glGetUniformLocation(GLuint program, const char* name);
void emscripten_glUniform1i(GLint location, GLint value);
void emscripten_glUniform1f(GLint location, GLfloat value);
void emscripten_glUniform3fv(GLint location, GLsizei count, const GLfloat* values);
void emscripten_glUniform4fv(GLint location, GLsizei count, const GLfloat* values);
// Values are column-major, and WebGL 1 rejects any transpose but GL_FALSE.
void emscripten_glUniformMatrix3fv(GLint location, GLsizei count, GLboolean transpose,
                                   const GLfloat* values);
void emscripten_glUniformMatrix4fv(GLint location, GLsizei count, GLboolean transpose,
                                   const GLfloat* values);
void emscripten_glGenBuffers(GLsizei n, GLuint* buffers);
void emscripten_glDeleteBuffers(GLsizei n, const GLuint* buffers);
void emscripten_glBindBuffer(GLenum target, GLuint buffer);
void emscripten_glBufferData(GLenum target, GLsizeiptr size, const void* data, GLenum usage);
void emscripten_glBufferSubData(GLenum target, GLintptr offset, GLsizeiptr size, const void* data);
// WebGL has no client-side arrays: pointer is a byte offset into the buffer bound to
// GL_ARRAY_BUFFER at this call, and later binds don't change it.
void emscripten_glVertexAttribPointer(GLuint index, GLint size, GLenum type, GLboolean normalized,
                                      GLsizei stride, const void* pointer);
void emscripten_glEnableVertexAttribArray(GLuint index);
void emscripten_glDisableVertexAttribArray(GLuint index);
void emscripten_glVertexAttrib4f(GLuint index, GLfloat x, GLfloat y, GLfloat z, GLfloat w);
// Sets the constant used while the attribute's array is disabled; z becomes 0 and w 1.
void emscripten_glVertexAttrib2f(GLuint index, GLfloat x, GLfloat y);
void emscripten_glDrawArrays(GLenum mode, GLint first, GLsizei count);
// Here indices is a byte offset into the bound GL_ELEMENT_ARRAY_BUFFER: starting at the sixth
// GL_UNSIGNED_SHORT index means 5 x 2 = 10.
void emscripten_glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices);
}
