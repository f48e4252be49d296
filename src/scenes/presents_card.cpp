// The presents card: the text phase for the first 5 s of its clock, the ribbon afterwards.
#include "scenes/presents_card.h"

#include <cmath>

#include "services/text.h"
#include "services/textures.h"
#include "services/demo_clock.h"
#include "platform/gl.h"
#include "scenes/scene_texts.h"
#include "scenes/scenes.h"

namespace {

const float textPhaseLength = 5.0f;
const char* const presentsLine = "Vorlath Quimbero Presents...";

// A quarter circle from the upper right into the middle, then parked there; it flies toward
// the camera and spins once it is close.
void drawTextPhase(float c, float d) {
    float a = (1.0f + 1.9f * c - 0.3f * std::pow(c, 2.0f)) * demoClock.piFloat * 0.5f;
    presentsCard.cardX = (std::cos(a) + 1.0f) * 30.0f;
    presentsCard.cardY = std::sin(a) * 30.0f;
    if (!(presentsCard.cardY > 0.0f) || presentsCard.textParked) {
        presentsCard.cardX = presentsCard.cardY = 0.0f;
        presentsCard.textParked = true;
    }
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    presentsCard.presentsDepth += 20.0f * d;
    glTranslatef(0.0f, 0.0f, presentsCard.presentsDepth);
    if (presentsCard.presentsDepth > -20.0f) {
        presentsCard.presentsSpin += 500.0f * d;
        glRotatef(presentsCard.presentsSpin, 0.0f, 0.0f, 1.0f);
    }
    glColor3f(1.0f, 1.0f, 1.0f);
    printCentred(presentsCard.cardX, presentsCard.cardY, "%s", presentsLine);
    presentsCard.cardX = -12.0f;  // where the ribbon starts
    presentsCard.cardY = 10.0f;
}

void drawRibbon() {
    float x[11], bottom[11], s[11];
    for (int i = 0; i <= 10; ++i) {
        x[i] = (presentsCard.cardX - 6.0f) + 1.2f * static_cast<float>(i);
        float offset = x[i] - presentsCard.cardX;
        bottom[i] =
            (presentsCard.cardY - 1.5f) - 0.002f * presentsCard.cardVelocityY * offset * offset;
        s[i] = (x[i] - x[0]) * 0.083333336f;
    }
    glBegin(GL_QUADS);
    for (int j = 0; j < 10; ++j) {
        glTexCoord2f(s[j], 0.0f);
        glVertex3f(x[j], bottom[j], 0.0f);
        glTexCoord2f(s[j + 1], 0.0f);
        glVertex3f(x[j + 1], bottom[j + 1], 0.0f);
        glTexCoord2f(s[j + 1], 1.0f);
        glVertex3f(x[j + 1], bottom[j + 1] + 3.0f, 0.0f);
        glTexCoord2f(s[j], 1.0f);
        glVertex3f(x[j], bottom[j] + 3.0f, 0.0f);
    }
    glEnd();
}

void drawLogoPanel() {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glBindTexture(GL_TEXTURE_2D, startupTextures.logoTexture);
    glColor4f(1.0f, 1.0f, 1.0f, 0.5f);
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, 0.0f);
    glVertex3f(-4.5f, -0.22f, 0.1f);
    glTexCoord2f(1.0f, 0.0f);
    glVertex3f(4.5f, -0.22f, 0.1f);
    glTexCoord2f(1.0f, 1.0f);
    glVertex3f(4.5f, 10.22f, 0.1f);
    glTexCoord2f(0.0f, 1.0f);
    glVertex3f(-4.5f, 10.22f, 0.1f);
    glEnd();
    glDisable(GL_BLEND);
}

// The ribbon falls, bounces without loss on cardY = 0, bends with its speed and drifts right
// ever faster (per frame, so faster at a higher frame rate).
void drawRibbonPhase(float c, float d) {
    presentsCard.cardX += 0.01f * (c - textPhaseLength);
    if (presentsCard.cardY <= 0.0f && presentsCard.cardVelocityY < 0.0f) {
        presentsCard.cardVelocityY = -presentsCard.cardVelocityY;
    }
    presentsCard.cardY += presentsCard.cardVelocityY * d - 50.0f * d * d;
    presentsCard.cardVelocityY -= 50.0f * d;

    glEnable(GL_TEXTURE_2D);  // left on for the next scene
    glBindTexture(GL_TEXTURE_2D, startupTextures.titleTexture);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    glTranslatef(0.0f, -5.0f, -15.0f);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    drawRibbon();
    drawLogoPanel();
}

}  // namespace

void drawPresentsCard(float d) {
    presentsCard.presentsClock += d;
    const float c = presentsCard.presentsClock;
    if (c < textPhaseLength) {
        drawTextPhase(c, d);
    } else {
        drawRibbonPhase(c, d);
    }
}

void addPresentsTexts(std::vector<std::string>& texts) { texts.push_back(presentsLine); }
