#include "demo/start/warm_up_states.h"

#include <cstdint>

#include "platform/gl.h"
#include "scenes/duel_setup.h"
#include "services/text.h"
#include "services/textures.h"

namespace {

// What a state's vertices carry, as the scenes send them.
enum VertexParts : unsigned {
    COLOUR = 1,  // four components, as glColor4 or glColor3 followed by glColor4 leave it
    NORMAL = 2,
    TEXCOORD = 4,
    // None, but a colour of three components set before each of two shapes, as the countdown's
    // leader is drawn: the colour then rides in the vertices (another format, another code).
    COLOUR3_BEFORE = 8,
};

// The capabilities a state sets; the rest stays as the frame left it.
enum Caps : unsigned {
    TEX = 1 << 0,
    LIT = 1 << 1,
    LIGHT_0 = 1 << 2,
    LIGHT_1 = 1 << 3,
    BLEND = 1 << 4,
    DEPTH = 1 << 5,
    DEPTH_LESS = 1 << 6,  // the duel's sky, drawn last, loses ties to what is already there
    SMOOTH = 1 << 7,      // line smoothing, which the countdown's first frame turns on
};

enum Draw { TRIANGLES, QUADS, POLYGON, QUAD_STRIP, LINES, GLYPH_LIST };

// The texture a state draws with, found when it is warmed: the names change with each start-up.
enum Texture { NONE, EXPLOSION, TITLE, LOGO, PARTICLE, ARCTIC, CHROME, GOLDEN, SKY, FLOOR, DOOR, WALL };

struct WarmState {
    Draw draw;
    unsigned parts;
    unsigned caps;
    GLenum source, destination;
    Texture texture;  // when TEX is set
    float lineWidth = 1.0f;
};

const GLenum srcAlpha = GL_SRC_ALPHA;
const GLenum one = GL_ONE;

// The countdown's, drawn before its first frame: the leader's sectors, rings, bars and number, and
// the sectors again as the next frames draw them, with the smoothing and width the first left.
const WarmState countdownStates[] = {
    {TRIANGLES, COLOUR3_BEFORE, LIGHT_0 | DEPTH, GL_ONE, GL_ZERO, NONE},
    {LINES, 0, LIGHT_0 | DEPTH | SMOOTH, GL_ONE, GL_ZERO, NONE, 10.0f},
    {LINES, 0, LIGHT_0 | DEPTH | SMOOTH, GL_ONE, GL_ZERO, NONE, 8.0f},
    {LINES, 0, LIGHT_0 | DEPTH | SMOOTH, GL_ONE, GL_ZERO, NONE, 2.0f},
    {LINES, 0, LIGHT_0 | DEPTH | SMOOTH, GL_ONE, GL_ZERO, NONE, 5.0f},
    {GLYPH_LIST, 0, LIGHT_0 | DEPTH | SMOOTH, GL_ONE, GL_ZERO, NONE, 5.0f},
    {TRIANGLES, COLOUR3_BEFORE, LIGHT_0 | DEPTH | SMOOTH, GL_ONE, GL_ZERO, NONE, 5.0f},
};

// In the order the scenes first need them (found with bench/first_use.sh). Colour material and
// line smoothing stay on from the countdown for the rest of the demo, so the frame's values hold.
const WarmState states[] = {
    // logo explosion
    {POLYGON, NORMAL, LIGHT_0 | DEPTH, GL_ONE, GL_ZERO, NONE},
    {TRIANGLES, NORMAL | COLOUR, LIGHT_0 | DEPTH, GL_ONE, GL_ZERO, NONE},
    {QUADS, TEXCOORD, TEX | LIGHT_0 | BLEND | DEPTH, GL_ONE, GL_ZERO, EXPLOSION},
    // presents card
    {QUADS, TEXCOORD, TEX | LIGHT_0 | DEPTH, GL_ONE, GL_ZERO, TITLE},
    {QUADS, TEXCOORD, TEX | LIGHT_0 | BLEND | DEPTH, srcAlpha, one, LOGO},
    // chaos, order and life
    {GLYPH_LIST, 0, LIGHT_0 | BLEND | DEPTH, srcAlpha, one, NONE},
    {TRIANGLES, NORMAL | TEXCOORD | COLOUR, TEX | LIGHT_0 | BLEND | DEPTH, srcAlpha, one,
     PARTICLE},
    {LINES, COLOUR, LIGHT_0 | BLEND, srcAlpha, one, NONE},
    {TRIANGLES, 0, TEX | LIGHT_0 | BLEND | DEPTH, srcAlpha, one, PARTICLE},
    // words and elastic bodies
    {GLYPH_LIST, 0, LIGHT_0 | BLEND, srcAlpha, GL_ONE_MINUS_SRC_ALPHA, NONE},
    {QUAD_STRIP, NORMAL | TEXCOORD, TEX | LIGHT_0 | DEPTH, GL_ONE, GL_ZERO, ARCTIC},
    {GLYPH_LIST, 0, LIGHT_0, GL_ONE, GL_ZERO, NONE},
    {TRIANGLES, NORMAL | TEXCOORD | COLOUR, TEX | LIGHT_0 | DEPTH, GL_ONE, GL_ZERO, ARCTIC},
    {TRIANGLES, NORMAL | TEXCOORD | COLOUR, TEX | LIT | LIGHT_0 | DEPTH, GL_ONE, GL_ZERO,
     CHROME},
    {TRIANGLES, NORMAL | TEXCOORD | COLOUR, TEX | LIT | LIGHT_0 | DEPTH, GL_ONE, GL_ZERO,
     GOLDEN},
    // duel
    {QUAD_STRIP, NORMAL | TEXCOORD, TEX | LIT | LIGHT_1 | DEPTH | DEPTH_LESS, GL_ONE, GL_ZERO,
     SKY},
    {TRIANGLES, NORMAL | TEXCOORD | COLOUR, TEX | LIT | LIGHT_1 | DEPTH, GL_ONE, GL_ZERO,
     FLOOR},
    {TRIANGLES, NORMAL | TEXCOORD | COLOUR, TEX | LIT | LIGHT_1 | DEPTH, GL_ONE, GL_ZERO,
     DOOR},
    {TRIANGLES, NORMAL | TEXCOORD | COLOUR, TEX | LIT | LIGHT_1 | DEPTH, GL_ONE, GL_ZERO,
     WALL},
    {TRIANGLES, NORMAL | COLOUR, LIT | LIGHT_1 | DEPTH, GL_ONE, GL_ZERO, NONE},
    {TRIANGLES, NORMAL | TEXCOORD, TEX | LIT | LIGHT_1 | BLEND, srcAlpha, one, PARTICLE},
};
const int stateCount = static_cast<int>(sizeof states / sizeof states[0]);

// The explosion's frames are one state; each of its textures still has a first draw.
const int explosionFrames = 20;

uint32_t textureName(Texture texture, int explosionFrame) {
    const StartupTextureNames& t = startupTextures;
    switch (texture) {
        case EXPLOSION: return t.explosionTextures[explosionFrame];
        case TITLE: return t.titleTexture;
        case LOGO: return t.logoTexture;
        case PARTICLE: return t.particleTexture;
        case ARCTIC: return t.arcticTexture;
        case CHROME: return t.chromeTexture;
        case GOLDEN: return t.goldenTexture;
        case SKY: return duelSetup.skyTexture;
        case FLOOR: return duelSetup.floorTexture;
        case DOOR: return duelSetup.doorTexture;
        case WALL: return duelSetup.wallTexture;
        case NONE: break;
    }
    return 0;
}

void setCap(GLenum cap, bool on) {
    if (on) {
        glEnable(cap);
    } else {
        glDisable(cap);
    }
}

void sendVertex(unsigned parts, float x, float y) {
    if (parts & COLOUR) glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    if (parts & NORMAL) glNormal3f(0.0f, 0.0f, 1.0f);
    if (parts & TEXCOORD) glTexCoord2f(x, y);
    glVertex3f(x, y, 0.0f);
}

void drawShape(Draw draw, unsigned parts) {
    static const GLenum modes[] = {GL_TRIANGLES, GL_QUADS, GL_POLYGON, GL_QUAD_STRIP, GL_LINES};
    static const int counts[] = {3, 4, 4, 4, 2};
    // Corners in the order each mode wants them for a square (the quad strip zig-zags).
    static const float square[4][2] = {{0.0f, 0.0f}, {0.1f, 0.0f}, {0.1f, 0.1f}, {0.0f, 0.1f}};
    static const float strip[4][2] = {{0.0f, 0.0f}, {0.1f, 0.0f}, {0.0f, 0.1f}, {0.1f, 0.1f}};
    const float(*corners)[2] = draw == QUAD_STRIP ? strip : square;
    const int shapes = parts & COLOUR3_BEFORE ? 2 : 1;
    for (int shape = 0; shape < shapes; ++shape) {
        if (parts & COLOUR3_BEFORE) glColor3f(1.0f, 1.0f, 1.0f);
        if (draw == GLYPH_LIST) {
            // The default glyph, always built.
            if (outlineFont.fontListBase != 0) glCallList(outlineFont.fontListBase);
            continue;
        }
        glBegin(modes[draw]);
        for (int i = 0; i < counts[draw]; ++i) sendVertex(parts, corners[i][0], corners[i][1]);
        glEnd();
    }
}

void warm(const WarmState& state, uint32_t texture) {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 0, 0);
    setCap(GL_TEXTURE_2D, state.caps & TEX);
    setCap(GL_LIGHTING, state.caps & LIT);
    setCap(GL_LIGHT0, state.caps & LIGHT_0);
    setCap(GL_LIGHT1, state.caps & LIGHT_1);
    setCap(GL_BLEND, state.caps & BLEND);
    setCap(GL_DEPTH_TEST, state.caps & DEPTH);
    glDepthFunc(state.caps & DEPTH_LESS ? GL_LESS : GL_LEQUAL);
    if (state.caps & SMOOTH) glEnable(GL_LINE_SMOOTH);
    glBlendFunc(state.source, state.destination);
    glLineWidth(state.lineWidth);
    if (state.caps & LIGHT_1) {
        // The duel's light is positional, as its set-up will make it.
        const GLfloat position[] = {5.0f, 4.0f, 1.0f, 1.0f};
        glLightfv(GL_LIGHT1, GL_POSITION, position);
    }
    if (state.caps & TEX) glBindTexture(GL_TEXTURE_2D, texture);
    drawShape(state.draw, state.parts);
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();
}

}  // namespace

const int warmUpStateCount = stateCount;

int warmUpTextureCount(int state) {
    return states[state].texture == EXPLOSION ? explosionFrames : 1;
}

void drawCountdownStates() {
    // Off until the countdown's first frame turns it on.
    glPushAttrib(GL_ENABLE_BIT);
    glDisable(GL_LINE_SMOOTH);
    for (const WarmState& state : countdownStates) warm(state, 0);
    glPopAttrib();
}

bool warmUpStateCallsAList(int state) { return states[state].draw == GLYPH_LIST; }

void drawWarmUpState(int state, int texture) {
    warm(states[state], textureName(states[state].texture, texture));
}
