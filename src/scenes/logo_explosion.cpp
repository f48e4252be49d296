// The logo explosion: steps the shards after the burst and draws them with the sprite.
#include "scenes/logo_explosion.h"

#include <cmath>

#include "services/scene_view.h"
#include "services/sounds.h"
#include "services/textures.h"
#include "services/demo_clock.h"
#include "geometry/face_batch.h"
#include "particles/particle_fields.h"
#include "particles/particle_motion.h"
#include "platform/gl.h"
#include "scenes/scenes.h"

float logoCameraZ = -5.0f;
float explosionClock = 0.0f;
bool explodeSoundPlayed = false;
const float explosionDuration = 0.9f;

int32_t explosionSpriteDraws = 0;
int32_t explosionSpriteFrame = -1;

namespace {

// One square over the shards' plane, five times the logo's size, covering what lies behind it.
void drawExplosionSprite(int32_t frame) {
    const float h = 5.0f * sceneScale;
    glEnable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, explosionTextures[frame]);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, 0.0f);
    glVertex3f(-h, -h, 0.0f);
    glTexCoord2f(1.0f, 0.0f);
    glVertex3f(h, -h, 0.0f);
    glTexCoord2f(1.0f, 1.0f);
    glVertex3f(h, h, 0.0f);
    glTexCoord2f(0.0f, 1.0f);
    glVertex3f(-h, h, 0.0f);
    glEnd();
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
}

}  // namespace

void drawLogoExplosion(float dt) {
    applyPerspective(sceneWidth, sceneHeight);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    const int32_t shardCount = logoShards ? logoShardCount : 0;  // none after a failed build
    if (demoTime > sceneStartTimes[1]) {
        if (!explodeSoundPlayed) {
            playSoundFile("Explode.wav");
            explodeSoundPlayed = true;
        }
        stepBodies(logoShards, shardCount, dt);
        explosionClock += dt;
    }
    logoCameraZ -= 5.0f * dt;
    glTranslatef(0.0f, 0.0f, logoCameraZ);

    explosionSpriteDraws = 0;
    explosionSpriteFrame = -1;
    // The sprite goes over the first shard and under the rest, as when each shard was drawn on
    // its own and the sprite after the first.
    if (shardCount > 0) {
        logoShards[0]->mesh->faces[0]->draw();
        if (explosionClock > 0.0f && explosionClock < explosionDuration) {
            const float picture = explosionClock * 19.0f / explosionDuration;
            const int32_t n = static_cast<int32_t>(std::floor(picture));
            drawExplosionSprite(n);
            explosionSpriteFrame = n;
            ++explosionSpriteDraws;
        }
    }
    beginFaces();
    for (int32_t i = 1; i < shardCount; ++i) sendFace(*logoShards[i]->mesh->faces[0]);
    endFaces();
}
