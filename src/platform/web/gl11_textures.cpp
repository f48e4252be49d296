// Web: texture objects, passed to WebGL with GL 1.1's component counts made into formats.
//   DEPENDENCIES: WebGL 2 through emscripten.
//   LIMITATIONS: 2D textures of RGB or RGBA bytes; the texture environment is GL_MODULATE.
#include "platform/web/gl11_layer.h"

namespace {

// The bound texture counts for the batch only while texturing is on.
void boundTextureChanging() { beforeChange(layer().texturing); }

}  // namespace

extern "C" {

// Passes texture calls to WebGL, translating GL 1.1 values it doesn't accept. The bound texture is
// also kept in the layer's state, and the calls that change a texture or the binding draw the
// waiting batch first.
void glGenTextures(GLsizei n, GLuint* textures) { emscripten_glGenTextures(n, textures); }

void glDeleteTextures(GLsizei n, const GLuint* textures) {
    boundTextureChanging();
    LayerState& s = layer();
    for (GLsizei i = 0; i < n; ++i) {
        if (textures[i] == s.boundTexture) s.boundTexture = 0;
    }
    emscripten_glDeleteTextures(n, textures);
}

void glBindTexture(GLenum target, GLuint texture) {
    if (target != GL_TEXTURE_2D) {
        unsupportedCall("textures other than GL_TEXTURE_2D");
        return;
    }
    LayerState& s = layer();
    if (s.boundTexture == texture) return;
    boundTextureChanging();
    s.boundTexture = texture;
    emscripten_glBindTexture(target, texture);
}

void glTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height,
                  GLint border, GLenum format, GLenum type, const GLvoid* pixels) {
    boundTextureChanging();
    GLint made = internalFormat;
    if (made == 3) made = GL_RGB;
    if (made == 4) made = GL_RGBA;
    if (border != 0 || type != GL_UNSIGNED_BYTE || (made != GL_RGB && made != GL_RGBA)) {
        unsupportedCall("glTexImage2D other than RGB or RGBA bytes without a border");
        return;
    }
    emscripten_glTexImage2D(target, level, made, width, height, 0, format, type, pixels);
}

void glTexParameteri(GLenum target, GLenum name, GLint value) {
    boundTextureChanging();
    if (value == GL_CLAMP) value = GL_CLAMP_TO_EDGE;
    emscripten_glTexParameteri(target, name, value);
}

void glTexEnvi(GLenum, GLenum name, GLint value) {
    if (name == GL_TEXTURE_ENV_MODE && value != GL_MODULATE) unsupportedCall("texture modes other than GL_MODULATE");
}

GLboolean glIsTexture(GLuint texture) { return texture != 0 ? GL_TRUE : GL_FALSE; }

}  // extern "C"
