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

const float explosionDuration = 0.9f;

namespace {

// One square over the shards' plane, five times the logo's size, covering what lies behind it.
void drawExplosionSprite(int32_t frame) {
    const float h = 5.0f * particleFields.sceneScale;
    glEnable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, startupTextures.explosionTextures[frame]);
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
    const int32_t shardCount =
        particleFields.logoShards ? particleFields.logoShardCount : 0;  // none after a failed build
    if (demoClock.demoTime > sceneStartTimes[1]) {
        if (!logoExplosion.explodeSoundPlayed) {
            playSoundFile("Explode.wav");
            logoExplosion.explodeSoundPlayed = true;
        }
        stepBodies(particleFields.logoShards, shardCount, dt);
        logoExplosion.explosionClock += dt;
    }
    logoExplosion.logoCameraZ -= 5.0f * dt;
    glTranslatef(0.0f, 0.0f, logoExplosion.logoCameraZ);

    logoExplosion.explosionSpriteDraws = 0;
    logoExplosion.explosionSpriteFrame = -1;
    // The sprite goes over the first shard and under the rest, as when each shard was drawn on
    // its own and the sprite after the first.
    if (shardCount > 0) {
        particleFields.logoShards[0]->mesh->faces[0]->draw();
        if (logoExplosion.explosionClock > 0.0f &&
            logoExplosion.explosionClock < explosionDuration) {
            const float picture = logoExplosion.explosionClock * 19.0f / explosionDuration;
            const int32_t n = static_cast<int32_t>(std::floor(picture));
            drawExplosionSprite(n);
            logoExplosion.explosionSpriteFrame = n;
            ++logoExplosion.explosionSpriteDraws;
        }
    }
    beginFaces();
    for (int32_t i = 1; i < shardCount; ++i) {
        sendFace(*particleFields.logoShards[i]->mesh->faces[0]);
    }
    endFaces();
}
