/*
 * Owns the process's single DemoState and binds the references through which the subsystems reach
 * their parts of it. Two calls take it down: resetDemoState frees what the parts hold and gives
 * them fresh values, while releaseDemoGlObjects first deletes the GL names and then calls the
 * reset. The second needs the GL context that owns those names to be current.
 */
#include "demo/core/demo_state.h"

#include <vector>

#include "platform/gl.h"

namespace {

DemoState theDemoState;

}  // namespace

// Each subsystem's name for its part: bound before any code runs (constant initialisation).
TimelineState& timeline = theDemoState.timeline;
DemoClock& demoClock = theDemoState.demoClock;
CountdownState& countdown = theDemoState.countdown;
LogoExplosionState& logoExplosion = theDemoState.logoExplosion;
PresentsCardState& presentsCard = theDemoState.presentsCard;
ChaosOrderLifeState& chaosOrderLife = theDemoState.chaosOrderLife;
LifeHelixState& lifeHelix = theDemoState.lifeHelix;
WordsStageState& wordsStage = theDemoState.wordsStage;
CreditsState& credits = theDemoState.credits;
DuelState& duel = theDemoState.duel;
DuelSetupState& duelSetup = theDemoState.duelSetup;
ParticleFieldsState& particleFields = theDemoState.particleFields;
StartupTextureNames& startupTextures = theDemoState.startupTextures;
OutlineFontState& outlineFont = theDemoState.outlineFont;
EBody& ellipsoidBody = theDemoState.ellipsoidBody;
EBody& pibaBody = theDemoState.pibaBody;

DemoState& demoState() { return theDemoState; }

// Releases come first, while the state still holds its pointers; the assignments below overwrite
// them. Assigning in place keeps each part's address, so the references above stay bound. The two
// bodies are only released, not assigned.
void resetDemoState(DemoState& state) {
    releaseLogoShards(state.particleFields);
    releaseParticleFields(state.particleFields);
    releaseDuel(state.duelSetup);
    state.ellipsoidBody.release();
    state.pibaBody.release();
    // A GLU quadric is client memory rather than an object of the context, so it is freed here.
    if (state.demoClock.sharedQuadric) gluDeleteQuadric(state.demoClock.sharedQuadric);

    state.timeline = TimelineState{};
    state.demoClock = DemoClock{};
    state.countdown = CountdownState{};
    state.logoExplosion = LogoExplosionState{};
    state.presentsCard = PresentsCardState{};
    state.chaosOrderLife = ChaosOrderLifeState{};
    state.lifeHelix = LifeHelixState{};
    state.wordsStage = WordsStageState{};
    state.credits = CreditsState{};
    state.duel = DuelState{};
    state.duelSetup = DuelSetupState{};
    state.particleFields = ParticleFieldsState{};
    state.startupTextures = StartupTextureNames{};
    state.outlineFont = OutlineFontState{};
}

void releaseDemoGlObjects(DemoState& state) {
    std::vector<GLuint> names = {
        state.startupTextures.titleTexture,    state.startupTextures.logoTexture,
        state.startupTextures.particleTexture, state.startupTextures.arcticTexture,
        state.startupTextures.chromeTexture,   state.startupTextures.goldenTexture,
        state.duelSetup.floorTexture,          state.duelSetup.wallTexture,
        state.duelSetup.doorTexture,           state.duelSetup.skyTexture};
    for (uint32_t name : state.startupTextures.explosionTextures) names.push_back(name);
    glDeleteTextures(static_cast<GLsizei>(names.size()), names.data());  // 0s are ignored
    // Base 0 means no lists were made. Otherwise 256 consecutive lists go: base 1000 deletes 1000
    // to 1255.
    if (state.outlineFont.fontListBase != 0) glDeleteLists(state.outlineFont.fontListBase, 256);
    // Last, because it wipes the names used above.
    resetDemoState(state);
}
