// The title card between the words scene and the duel, and the closing credits.
#include "services/scene_view.h"
#include "services/text.h"
#include "services/demo_clock.h"
#include "platform/gl.h"
#include "scenes/scene_texts.h"
#include "scenes/scenes.h"
#include "scenes/title_and_credits.h"

namespace {

const char* const titleText = "The great merivanth";

struct CreditLine {
    const char* text;
    float offset;  // below the scroll position
    bool name;     // drawn blue, after the white lines
};

const CreditLine creditLines[] = {
    {"CODE", 1.05f, false},
    {"GRAPHICS", 2.1f, false},
    {"NO MUSIC", 3.15f, false},
    {"(sorry, no time)", 4.2f, false},
    {"Vorlath Quimbero", 6.3f, true},
};

// A view seven units high, 4:3 at 800 x 600 and wider in a wider window, shared by both.
void applyTextProjection() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    const double w = 14.0 / 3.0 * sceneWidening();
    glOrtho(-w, w, -3.5, 3.5, -3.5, 3.5);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_BLEND);
}

// The texts are drawn in their own colours: the lighting and texturing that the scene before left
// on would grey or blacken them. Both come back as they were, for the scene after.
void beginFlatText() {
    glPushAttrib(GL_ENABLE_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
}

void endFlatText() { glPopAttrib(); }

}  // namespace

void drawTitleCard() {
    applyTextProjection();
    glTranslatef(0.0f, -0.2f, 0.0f);
    beginFlatText();
    glColor4f(1.0f, 0.0f, 0.0f, 1.0f);
    printCentred(0.0f, 0.0f, "%s", titleText);
    endFlatText();
}

void drawCredits(float dt) {
    applyTextProjection();
    beginFlatText();
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    for (const CreditLine& line : creditLines) {
        if (!line.name) {
            printCentredBaseline(0.0f, credits.creditsScroll - line.offset, "%s", line.text);
        }
    }
    glColor4f(0.0f, 0.0f, 1.0f, 1.0f);
    for (const CreditLine& line : creditLines) {
        if (line.name) {
            printCentredBaseline(0.0f, credits.creditsScroll - line.offset, "%s", line.text);
        }
    }
    endFlatText();
    credits.creditsScroll += dt * creditsScrollRate;
}

void addTitleAndCreditsTexts(std::vector<std::string>& texts) {
    texts.push_back(titleText);
    for (const CreditLine& line : creditLines) texts.push_back(line.text);
}
