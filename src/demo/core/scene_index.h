// The scenes of the timeline, in their order: what a frame draws, and what the stats count by.
#pragma once

// The scene that a demo time belongs to (sceneAt), as an index into the scene table.
enum SceneIndex {
    SCENE_COUNTDOWN,
    SCENE_LOGO,
    SCENE_PRESENTS,
    SCENE_CHAOS,
    SCENE_WORDS,
    SCENE_TITLE,
    SCENE_DUEL,
    SCENE_CREDITS,
    SCENE_COUNT
};
