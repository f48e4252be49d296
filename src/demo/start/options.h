// The command line: options for people and for tests.
#pragma once

#include <string>
#include <vector>

struct TimedShot {
    float time = 0.0f;
    std::string label;  // the time as written on the command line, for the file name
    bool taken = false;
    bool skipped = false;  // its time passed unseen (a jump); it comes when played again
};

struct TimedPress {
    float time = 0.0f;
    unsigned int key = 0;  // virtual-key code
    bool pressed = false;
    bool released = false;
    bool skipped = false;  // as for a shot
};

// The window's frame buffers and a shot's two copies grow with its size: 8K (7680 x 4320, 33
// million pixels) at most, and no side longer than 7680.
const long maxWindowSide = 7680;
const long maxWindowPixels = 7680L * 4320L;

// How far Right and Left jump, in seconds of demo time: the player's keys, and the presses of the
// command line that are checked against the run's end.
const float playerJumpSeconds = 10.0f;

struct RunOptions {
    bool windowed = false;
    bool headless = false;
    int fps = 0;          // 0: wall clock
    int displayHz = 0;    // above 0: a simulated display of this rate on a virtual clock
    float until = -1.0f;  // below 0: play to the end
    float from = 0.0f;    // the demo time the run is shown from
    int width = 800;      // the window's client size
    int height = 600;
    std::vector<TimedShot> shots;
    std::string shotDir = ".";
    std::vector<TimedPress> presses;
    std::string statsPath;
    std::string capturePath;  // empty: no capture
    bool loop = false;        // after the credits, start again from demo time 0
    int antialias = 0;        // samples per pixel asked for: 0 (off), 2, 4 or 8
    bool help = false;
    bool version = false;
};

// Fills options from argv; 0 on success, -1 (after a message on standard error) on a bad line.
int parseOptions(int argc, char** argv, RunOptions* options);
const char* usageText();
// Whether word ("--fps", "-h") names one of the options, with or without a value.
bool isOptionName(const char* word);
