// Textures from Windows bitmap files, and the set that start-up loads.
#include "services/textures.h"

#include <cstdio>
#include <cstdlib>
#include <deque>

#include "services/picture_preload.h"
#include "platform/gl.h"
#include "platform/message_box.h"

namespace {

// A picture waiting to be sent, with the texture name already generated for it. The entry owns the
// image until upload or discardHeldTextures frees it.
struct HeldUpload {
    GLuint name;
    BitmapImage* image;
};

bool holding = false;
// Filled at the back by loadTexture and emptied from the front, so pictures are sent in the order
// they were loaded.
std::deque<HeldUpload> held;

void release(BitmapImage* image) {
    std::free(image->pixels);
    std::free(image);
}

// Takes ownership of image and frees it once the GL has copied the pixels. The previous binding
// and unpack alignment are put back, so this can run between other drawing calls.
void upload(GLuint name, BitmapImage* image) {
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glBindTexture(GL_TEXTURE_2D, name);
    // The reader packs rows without padding; with the default alignment of 4 the GL would read
    // past the buffer for widths that are not a multiple of 4.
    GLint alignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    // A row 5 pixels wide is 15 bytes; with an alignment of 4 the GL would step 16.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, 3, image->width, image->height, 0, GL_RGB, GL_UNSIGNED_BYTE,
                 image->pixels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    release(image);
}

}  // namespace

// Turning it off sends nothing: pictures already queued stay until uploadHeldTexture or
// discardHeldTextures takes them.
void holdTextureUploads(bool hold) {
    if (hold) discardHeldTextures();
    holding = hold;
}

bool uploadHeldTexture() {
    if (held.empty()) return false;
    HeldUpload next = held.front();
    held.pop_front();
    upload(next.name, next.image);
    return true;
}

void uploadHeldTextures() {
    while (uploadHeldTexture()) {
    }
}

int heldTextureCount() { return static_cast<int>(held.size()); }

// Frees the pictures only; the texture names made for them are not deleted.
void discardHeldTextures() {
    for (HeldUpload& each : held) release(each.image);
    held.clear();
}

BitmapImage* readBitmapFile(const char* fileName) {
    if (!fileName) return nullptr;
    // A file that cannot be opened ends here, before a prepared picture is looked for.
    FILE* probe = std::fopen(fileName, "r");
    if (!probe) return nullptr;
    std::fclose(probe);
    BitmapImage* prepared = takePreparedPicture(fileName);
    return prepared ? prepared : platformReadBitmap(fileName);
}

uint32_t loadTexture(const char* fileName) {
    BitmapImage* image = readBitmapFile(fileName);
    if (!image) return 0;
    // A picture the GL cannot take would leave an empty texture behind a name that looks loaded.
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    // No name has been generated yet, so the picture is all there is to free.
    if (image->width > largest || image->height > largest) {
        std::free(image->pixels);
        std::free(image);
        return 0;
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // The default minifying filter needs mipmaps; with only level 0 uploaded, the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // Either way the name returned is nonzero, so a held texture counts as loaded.
    if (holding) {
        held.push_back(HeldUpload{name, image});
    } else {
        upload(name, image);
    }
    return name;
}

int loadOrComplain(uint32_t* texture, const char* fileName, const char* message) {
    *texture = loadTexture(fileName);
    if (*texture != 0) return 0;
    platformMessageBox(message, "ESTO ES UNA MIERDA...", MB_OK | MB_ICONEXCLAMATION);
    return -1;
}

// Stops at the first failure: textures loaded before it keep their names, and later ones are not
// tried.
int loadStartupTextures() {
    if (loadOrComplain(&startupTextures.titleTexture, "Merivanths.bmp",
                       "No he podido cargar la textura MERIVANTH") != 0) {
        return -1;
    }
    for (int i = 0; i < 20; ++i) {
        char fileName[32];
        // The precision pads to two digits: 7 gives explosion0007.bmp.
        std::snprintf(fileName, sizeof fileName, "explosion00%.2d.bmp", i);
        if (loadOrComplain(&startupTextures.explosionTextures[i], fileName,
                           "No he podido cargar la textura de EXPLOSION") != 0) {
            return -1;
        }
    }
    // Table order is load order, so with uploads held these follow the title and the 20 explosion
    // pictures in the queue.
    const struct {
        uint32_t* texture;
        const char* fileName;
        const char* message;
    } rest[] = {
        {&startupTextures.logoTexture, "logo-principal.bmp",
         "No he podido cargar la textura de la Marvek"},
        {&startupTextures.particleTexture, "Particle.bmp", "No he podido cargar la textura CHAOS"},
        {&startupTextures.arcticTexture, "FondoArtico_b.bmp",
         "No he podido cargar la textura de FONDO ART"},
        {&startupTextures.chromeTexture, "CHROME_1.bmp",
         "No he podido cargar la textura para el EBody"},
        {&startupTextures.goldenTexture, "GOLDEN_2.bmp",
         "No he podido cargar la textura para el EBody"},
    };
    for (const auto& each : rest) {
        if (loadOrComplain(each.texture, each.fileName, each.message) != 0) return -1;
    }
    return 0;
}
