// The words scene's clock, stage and word flashes; the bodies are drawn by the phase of the
// scene's clock (glass_mirror.cpp, chrome_gold.cpp).
#include "scenes/words_stage.h"

#include "services/scene_view.h"
#include "services/text.h"
#include "services/textures.h"
#include "services/demo_clock.h"
#include "platform/gl.h"
#include "scenes/chrome_gold.h"
#include "scenes/glass_mirror.h"
#include "scenes/scene_texts.h"
#include "scenes/scenes.h"

namespace {

// The widest a word may be, as a share of the view's width: the rest is its margin.
const float wordWidthShare = 0.94f;

// The word's view is 4:3 at 800 x 600, wider in a wider window.
float viewAspect() { return 1.3333334f * static_cast<float>(sceneWidening()); }

// The time windows of the words; only the slots of the window holding the scene's clock count.
struct WordWindow {
    double start;
    float halfHeight;
};

const WordWindow wordWindows[] = {
    {0.0, 2.0f},   // below 1.5
    {1.5, 2.0f},   // 1.5 to below 3
    {3.0, 2.5f},   // 3 to below 30
    {30.0, 2.0f},  // 30 to below 52
    {52.0, 2.0f},  // 52 to below 75
    {75.0, 2.0f},  // 75 to below 85
    {85.0, 2.0f},  // 85 and above
};

int32_t wordWindowAt(double time) {
    if (time < 1.5) return 0;
    if (time < 3.0) return 1;
    if (time < 30.0) return 2;
    if (time < 52.0) return 3;
    if (time < 75.0) return 4;
    if (time < 85.0) return 5;
    return 6;
}

enum AlphaRule { ALPHA_FIXED, ALPHA_FADE_IN, ALPHA_FADE_OUT };

struct WordSlot {
    int32_t window;
    double after;  // the slot waits until the window has run longer than this; -1: no wait
    const char* text;
    int32_t frames;
    float red, green, blue, alpha;
    AlphaRule alphaRule;
    bool blended;  // fades by its alpha over the picture
    float halfHeight;  // 0: the window's
};

const WordSlot wordSlots[wordSlotCount] = {
    {0, -1.0, "VOID", 60, 1.0f, 1.0f, 1.0f, 1.0f, ALPHA_FADE_IN, true, 0.0f},
    {1, -1.0, "NATURE", 15, 0.0f, 0.7f, 0.0f, 1.0f, ALPHA_FIXED, false, 0.0f},
    {2, -1.0, "FORMLESS", 8, 0.0f, 0.0f, 0.0f, 1.0f, ALPHA_FIXED, false, 0.0f},
    {2, 8.0, "STRUCTURE", 8, 0.0f, 0.0f, 0.2f, 1.0f, ALPHA_FIXED, false, 0.0f},
    {3, -1.0, "CHANGES", 8, 0.0f, 0.0f, 0.0f, 1.0f, ALPHA_FIXED, false, 0.0f},
    {3, 5.0, "CHANGES", 8, 0.0f, 0.0f, 0.2f, 1.0f, ALPHA_FIXED, false, 0.0f},
    {3, 15.0, "EVOLUTION", 25, 1.0f, 0.2f, 0.2f, 1.0f, ALPHA_FIXED, false, 0.0f},
    {4, -1.0, "LIFE", 180, 0.0f, 0.0f, 1.0f, 1.0f, ALPHA_FADE_OUT, true, 0.0f},
    {5, -1.0, "DEATH", 15, 0.0f, 0.0f, 0.0f, 1.0f, ALPHA_FIXED, false, 0.0f},
    {6, -1.0, "DEATH IS NOT THE END", 55, 0.9f, 0.9f, 0.9f, 1.0f, ALPHA_FIXED, false, 4.2f},
    {6, 4.0, "MERIVANTH", 35, 1.0f, 0.8f, 0.0f, 1.0f, ALPHA_FIXED, false, 0.0f},
};

void drawBackdrop() {
    if (!demoClock.sharedQuadric) return;  // a failed start-up
    gluQuadricNormals(demoClock.sharedQuadric, GLU_SMOOTH);
    gluQuadricOrientation(demoClock.sharedQuadric, GLU_INSIDE);
    gluQuadricTexture(demoClock.sharedQuadric, GL_TRUE);
    glBindTexture(GL_TEXTURE_2D, startupTextures.arcticTexture);
    glColor3f(1.0f, 1.0f, 1.0f);
    gluSphere(demoClock.sharedQuadric, 6.0, 20, 20);
}

void drawBodies(WordsPhase phase, double d) {
    switch (phase) {
        case WORDS_NO_BODY: break;
        case WORDS_GLASS: drawGlassView(); break;
        case WORDS_FACETED_MIRROR: drawFacetedMirror(); break;
        case WORDS_SMOOTH_MIRROR: drawSmoothMirror(); break;
        case WORDS_CHROME_AT_REST: drawChromeAtRest(); break;
        case WORDS_SWELLING: drawChromeSwelling(d); break;
        case WORDS_CALMING: drawChromeCalming(d); break;
        case WORDS_BURST: drawChromeBurst(d); break;
        case WORDS_GOLDEN: drawGoldenBody(d); break;
    }
}

}  // namespace

float fittedHalfHeight(const char* text, float halfHeight) {
    const float widest = 2.0f * halfHeight * viewAspect() * wordWidthShare;
    const float width = textWidth(text);
    if (width <= widest) return halfHeight;
    return halfHeight * width / widest;
}

// In the word's own colour: the phase may have left lighting on and a picture bound, and the text
// has no normals or texture coordinates of its own. Both are put back after it.
void drawFrameWord(const FrameWord& word) {
    const float s = fittedHalfHeight(word.text, word.halfHeight);
    const float w = s * viewAspect();
    glPushAttrib(GL_ENABLE_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-w, w, -s, s, -s, s);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    if (word.blended) {
        // Over its alpha rather than added: added blue vanishes on a sky already full of blue.
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    glTranslatef(0.0f, -0.2f, 0.0f);
    glColor4f(word.red, word.green, word.blue, word.alpha);
    glDisable(GL_DEPTH_TEST);
    printCentred(0.0f, 0.0f, "%s", word.text);
    glPopAttrib();
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

WordsPhase wordsPhaseAt(double time) {
    if (time < 3.0) return WORDS_NO_BODY;
    if (time < 30.0) return WORDS_GLASS;
    if (time <= 35.0) return WORDS_FACETED_MIRROR;
    if (time < 45.0) return WORDS_SMOOTH_MIRROR;
    if (time < 52.0) return WORDS_CHROME_AT_REST;
    if (time < 75.0) return WORDS_SWELLING;
    if (time < 85.0) return WORDS_CALMING;
    if (time < 89.0) return WORDS_BURST;
    return WORDS_GOLDEN;
}

FrameWord chooseFrameWord() {
    FrameWord word;
    const int32_t window = wordWindowAt(wordsStage.sceneTime);
    word.halfHeight = wordWindows[window].halfHeight;
    for (int32_t i = 0; i < wordSlotCount; i++) {
        const WordSlot& slot = wordSlots[i];
        if (slot.window != window) continue;
        if (slot.after >= 0.0 && !(wordsStage.sceneTime - wordWindows[window].start > slot.after)) {
            continue;
        }
        if (wordsStage.wordShown[i]) continue;
        if (wordsStage.wordCounter >= slot.frames) {
            // The word has had its frames; the next one starts counting afresh.
            wordsStage.wordCounter = 0;
            wordsStage.wordShown[i] = true;
            continue;
        }
        ++wordsStage.wordCounter;
        const float n = static_cast<float>(wordsStage.wordCounter);
        const float frames = static_cast<float>(slot.frames);
        word.text = slot.text;
        word.red = slot.red;
        word.green = slot.green;
        word.blue = slot.blue;
        word.alpha = slot.alpha;
        if (slot.alphaRule == ALPHA_FADE_IN) word.alpha = n / frames;
        if (slot.alphaRule == ALPHA_FADE_OUT) word.alpha = 1.0f - n / frames;
        word.blended = slot.blended;
        if (slot.halfHeight > 0.0f) word.halfHeight = slot.halfHeight;
    }
    return word;
}

void drawWordsAndBodies(double dt) {
    wordsStage.sceneTime += dt;
    applyPerspective(sceneWidth, sceneHeight);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glEnable(GL_TEXTURE_2D);

    glRotated(-90.0, 1.0, 0.0, 0.0);
    glRotated(180.0, 0.0, 0.0, 1.0);
    glTranslated(-eyePoint.x, -eyePoint.y, -eyePoint.z);

    if (wordsStage.sceneTime >= 1.5) drawBackdrop();  // from NATURE's first frame on

    // The backdrop stays; everything after this turns with the body.
    const double a = 30.0 * wordsStage.sceneTime;
    wordsStage.spin.setAxisRotation(Vector3(0.0, 0.0, -1.0), demoClock.piFloat * a / 180.0);
    glRotated(a, 0.0, 0.0, 1.0);

    wordsStage.framePhase = wordsPhaseAt(wordsStage.sceneTime);
    drawBodies(wordsStage.framePhase, dt);

    wordsStage.frameWord = chooseFrameWord();
    if (wordsStage.frameWord.text) drawFrameWord(wordsStage.frameWord);
}

void addWordsTexts(std::vector<std::string>& texts) {
    for (const WordSlot& slot : wordSlots) texts.push_back(slot.text);
}
