#include "demo/start/options.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "demo/core/demo_end.h"
#include "platform/video.h"
#include "platform/window.h"

namespace {

// A capture's encoders hold a dozen frames and more: 4K (3840 x 2160) at most.
const long maxCapturePixels = 3840L * 2160L;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// strtod and strtol skip leading blanks and take signs; a shot's label is the text as written, so
// the text must be the number itself. strtod also reads hexadecimal ("0x10" is 16), which no one
// means by a time: only decimal digits, a point and an exponent.
bool parseTime(const std::string& text, float* time) {
    if (text.empty() || !(isDigit(text[0]) || text[0] == '.')) return false;
    if (text.find_first_not_of("0123456789.eE+-") != std::string::npos) return false;
    errno = 0;
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    if (errno != 0 || *end != '\0' || !(value >= 0.0) || value > 1.0e6) return false;
    *time = static_cast<float>(value);
    return true;
}

bool parseFps(const char* text, int* fps) {
    if (!isDigit(text[0])) return false;
    errno = 0;
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    if (errno != 0 || *end != '\0' || value < 1 || value > 1000) return false;
    *fps = static_cast<int>(value);
    return true;
}

// "WxH", two whole numbers of pixels, each 1 to maxWindowSide.
bool parseSize(const char* text, int* width, int* height) {
    long values[2] = {0, 0};
    const char* at = text;
    for (int i = 0; i < 2; ++i) {
        if (*at < '0' || *at > '9') return false;  // no sign, no blank
        errno = 0;
        char* end = nullptr;
        values[i] = std::strtol(at, &end, 10);
        if (errno != 0 || values[i] < 1 || values[i] > maxWindowSide) return false;
        if (*end != (i == 0 ? 'x' : '\0')) return false;
        at = end + 1;
    }
    *width = static_cast<int>(values[0]);
    *height = static_cast<int>(values[1]);
    return true;
}

std::vector<std::string> splitCommas(const char* text) {
    std::vector<std::string> parts;
    std::string current;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == ',') {
            parts.push_back(current);
            current.clear();
        } else {
            current += *c;
        }
    }
    parts.push_back(current);
    return parts;
}

bool parseShots(const char* text, std::vector<TimedShot>* shots) {
    for (const std::string& part : splitCommas(text)) {
        TimedShot shot;
        if (!parseTime(part, &shot.time)) return false;
        shot.label = part;
        shots->push_back(shot);
    }
    return true;
}

bool parsePresses(const char* text, std::vector<TimedPress>* presses) {
    for (const std::string& part : splitCommas(text)) {
        size_t colon = part.find(':');
        if (colon == std::string::npos) return false;
        TimedPress press;
        if (!parseTime(part.substr(0, colon), &press.time)) return false;
        const struct {
            const char* name;
            unsigned int key;
        } keys[] = {{"ESC", VK_ESCAPE}, {"F1", VK_F1},     {"SPACE", VK_SPACE},
                    {"LEFT", VK_LEFT},  {"RIGHT", VK_RIGHT}, {"HOME", VK_HOME}};
        std::string name = part.substr(colon + 1);
        for (const auto& key : keys) {
            if (name == key.name) press.key = key.key;
        }
        if (press.key == 0) return false;
        presses->push_back(press);
    }
    return true;
}

int badLine(const char* option, const char* why) {
    std::fprintf(stderr, "merivanth: %s: %s\nTry 'merivanth --help'.\n", option, why);
    return -1;
}

int badTime(const char* option, const char* why, const std::string& time) {
    std::string text = why + time + " s";
    return badLine(option, text.c_str());
}

// Options without a value.
struct Flag {
    const char* name;
    const char* shortName;  // or null
    bool RunOptions::*member;
};

const Flag flags[] = {
    {"--windowed", nullptr, &RunOptions::windowed},
    {"--headless", nullptr, &RunOptions::headless},
    {"--help", "-h", &RunOptions::help},
    {"--version", "-V", &RunOptions::version},
    {"--loop", nullptr, &RunOptions::loop},
};

// Options with a value, given as "--name value" or "--name=value": read is false when the value
// is not one the option takes, and needs then says what it takes.
struct ValueOption {
    const char* name;
    const char* needs;
    bool (*read)(const char* value, RunOptions* options);
};

bool notEmpty(const char* value) { return value[0] != '\0'; }

const ValueOption valueOptions[] = {
    {"--fps", "needs a whole number of frames per second, 1 to 1000",
     [](const char* v, RunOptions* o) { return parseFps(v, &o->fps); }},
    {"--display-hz", "needs a whole number of refreshes per second, 1 to 1000",
     [](const char* v, RunOptions* o) { return parseFps(v, &o->displayHz); }},
    {"--until", "needs a demo time in seconds",
     [](const char* v, RunOptions* o) { return parseTime(v, &o->until); }},
    {"--from", "needs a demo time in seconds",
     [](const char* v, RunOptions* o) { return parseTime(v, &o->from); }},
    {"--size", "needs WIDTHxHEIGHT in pixels, each 1 to 7680, at most 7680x4320 in all",
     [](const char* v, RunOptions* o) { return parseSize(v, &o->width, &o->height); }},
    {"--shots", "needs demo times in seconds, separated by commas",
     [](const char* v, RunOptions* o) { return parseShots(v, &o->shots); }},
    {"--shot-dir", "needs a directory",
     [](const char* v, RunOptions* o) { return notEmpty(v) && (o->shotDir = v, true); }},
    {"--press",
     "needs TIME:KEY pairs (KEY is ESC, F1, SPACE, LEFT, RIGHT or HOME), separated by commas",
     [](const char* v, RunOptions* o) { return parsePresses(v, &o->presses); }},
    {"--stats", "needs a file name",
     [](const char* v, RunOptions* o) { return notEmpty(v) && (o->statsPath = v, true); }},
    {"--capture", "needs a file name ending in .mp4 or .mkv",
     [](const char* v, RunOptions* o) {
         return platformVideoKindOf(v) != PLATFORM_VIDEO_UNKNOWN && (o->capturePath = v, true);
     }},
    {"--antialias", "needs 2, 4 or 8 samples per pixel",
     [](const char* v, RunOptions* o) {
         bool known = std::strcmp(v, "2") == 0 || std::strcmp(v, "4") == 0 || std::strcmp(v, "8") == 0;
         return known && (o->antialias = v[0] - '0', true);
     }},
};

// One word of the command line, and the next when the option takes it. -1 after a message.
int parseOne(int argc, char** argv, int* i, RunOptions* options) {
    std::string word = argv[*i];
    for (const Flag& flag : flags) {
        if (word == flag.name || (flag.shortName && word == flag.shortName)) {
            options->*flag.member = true;
            return 0;
        }
        if (word.compare(0, std::strlen(flag.name) + 1, std::string(flag.name) + "=") == 0) {
            return badLine(flag.name, "takes no value");
        }
    }
    size_t equals = word.find('=');
    std::string name = word.compare(0, 2, "--") == 0 ? word.substr(0, equals) : word;
    for (const ValueOption& option : valueOptions) {
        if (name != option.name) continue;
        const char* value = nullptr;
        if (equals != std::string::npos) {
            value = argv[*i] + equals + 1;
        } else if (*i + 1 < argc) {
            value = argv[++*i];
        }
        if (!value || !option.read(value, options)) return badLine(option.name, option.needs);
        return 0;
    }
    return badLine(argv[*i], "unknown option");
}

// What the line asks for must be able to happen: nothing before --from is shown, and nothing
// comes after the demo's end or after --until.
int checkTimes(const RunOptions& options) {
    float end = demoEndTime(options.fps);
    char endText[32];
    std::snprintf(endText, sizeof endText, "%.3f", end);
    if (options.from >= end) return badTime("--from", "comes at or after the demo's end at ", endText);
    for (const TimedShot& shot : options.shots) {
        if (shot.time > end) {
            return badTime("--shots", (shot.label + " comes after the demo's end at ").c_str(), endText);
        }
        if (options.until >= 0.0f && shot.time > options.until) {
            return badLine("--shots", (shot.label + " comes after --until").c_str());
        }
    }
    if (options.from <= 0.0f) return 0;
    // The hidden frames take the --fps clock's place; the simulated display has no hand-over.
    if (options.displayHz > 0) return badLine("--from", "cannot be used with --display-hz");
    if (options.until >= 0.0f && options.until < options.from) {
        return badLine("--until", "comes before --from");
    }
    for (const TimedShot& shot : options.shots) {
        if (shot.time < options.from) return badLine("--shots", "a time comes before --from");
    }
    return 0;
}

// A loop plays every pass alike; a capture places its sound by demo time, which starts again with
// each pass, and a start after the credits' start would leave nothing of a pass to show.
int checkLoop(const RunOptions& options) {
    if (!options.loop) return 0;
    if (!options.capturePath.empty()) return badLine("--loop", "cannot be used with --capture");
    if (options.from > 280.0f) return badLine("--from", "with --loop, cannot be after 280 (the credits)");
    return 0;
}

// A press as the run will meet it, for following a line's presses before playing.
struct PressToCome {
    float time;
    unsigned int key;
    bool pressed;
    bool skipped;
};

// Frames run unseen from where the run was up to target pass over the presses they reach; a jump
// back starts again from 0, so what a jump passed over comes again, and is passed over again.
void jumpTo(float target, bool back, std::vector<PressToCome>* presses) {
    for (PressToCome& press : *presses) {
        if (back) press.skipped = false;
        if (!press.pressed && press.time < target) press.skipped = true;
    }
}

// With no window, only the presses can end a pause. The run is followed as it will play: the
// presses due at the demo time shown come one at a time in the line's order, and while the demo
// plays the next of them comes at its time; a jump (which keeps a pause) lands where the presses
// of its own time come and passes over those before. A pause that no press to come can end
// would hold the run for good.
int checkPauses(const RunOptions& options) {
    // A capture takes no player keys at all.
    if (!options.headless || !options.capturePath.empty()) return 0;
    std::vector<PressToCome> presses;
    for (const TimedPress& press : options.presses) {
        presses.push_back({press.time, press.key, false, false});
    }
    float end = demoEndTime(options.fps);
    float shown = options.from;
    jumpTo(shown, false, &presses);
    bool paused = false;
    float pausedAt = 0.0f;
    auto untilReached = [&](float time) { return options.until >= 0.0f && time >= options.until; };
    for (;;) {
        PressToCome* due = nullptr;
        PressToCome* next = nullptr;
        for (PressToCome& press : presses) {
            if (press.pressed || press.skipped) continue;
            if (press.time <= shown && !due) due = &press;
            if (!next || press.time < next->time) next = &press;
        }
        if (!due && !paused) {
            // Playing on: the next press comes at its time, unless the run has ended before.
            if (!next || next->time >= end ||
                (options.until >= 0.0f && next->time > options.until)) {
                return 0;
            }
            shown = next->time;
            continue;
        }
        if (!due) {
            char why[192];
            if (shown == pausedAt) {
                std::snprintf(why, sizeof why,
                              "SPACE at %g s would pause a run with no window for good: press "
                              "SPACE or ESC again at the same time",
                              pausedAt);
            } else {
                std::snprintf(why, sizeof why,
                              "SPACE at %g s would pause a run with no window for good at %g s, "
                              "where a jump lands: press SPACE or ESC at that time",
                              pausedAt, shown);
            }
            return badLine("--press", why);
        }
        due->pressed = true;
        float target = shown;
        switch (due->key) {
            case VK_ESCAPE:
            case VK_F1:
                return 0;  // the run ends or starts again
            case VK_SPACE:
                paused = !paused;
                pausedAt = shown;
                continue;
            case VK_RIGHT:
                target = shown + playerJumpSeconds;
                break;
            case VK_LEFT:
                target = shown > playerJumpSeconds ? shown - playerJumpSeconds : 0.0f;
                break;
            case VK_HOME:
                target = 0.0f;
                break;
            default:
                continue;
        }
        // A jump that lands at or past --until ends the run there, and one past the end ends
        // the pass. With --loop the next pass then holds the pause once its unseen frames near
        // --from, before any press of that pass can come.
        if (untilReached(target)) return 0;
        if (target >= end) {
            if (!options.loop || !paused) return 0;
            shown = options.from;
            continue;
        }
        jumpTo(target, due->key != VK_RIGHT, &presses);
        shown = target;
    }
}

}  // namespace

const char* usageText() {
    return "Usage: merivanth [OPTION]...\n"
           "Plays the Merivanth demo: five minutes of real-time 3D scenes with their sounds.\n"
           "Options that take a value take it as --opt VALUE or --opt=VALUE.\n"
           "\n"
           "  --windowed           start in a window (F1 still toggles full screen)\n"
           "  --headless           no window on screen and no sound device\n"
           "  --fps N              virtual clock: every frame advances the demo by 1/N s\n"
           "  --display-hz R       for tests: a simulated display of R Hz on a virtual clock;\n"
           "                       swaps wait for its refresh and the demo keeps 60 frames a\n"
           "                       second on it as on a real display (not with --fps)\n"
           "  --until T            quit at the first frame at or after demo time T seconds\n"
           "                       (with --loop: T counts the demo time of every pass)\n"
           "  --from T             start at demo time T: the frames before it run unseen and\n"
           "                       unheard, as fast as they can (at the --fps rate, else 60)\n"
           "  --size WxH           the window's size inside its frame (default 800x600; at\n"
           "                       most 7680x4320 pixels)\n"
           "  --shots T1,T2,...    save the frames at these demo times as PNG files\n"
           "  --shot-dir DIR       where the shots go (default: the current directory)\n"
           "  --press T:KEY,...    press KEY (ESC, F1, SPACE, LEFT, RIGHT or HOME) at demo time\n"
           "                       T, one key at a time; times a jump passes over come when\n"
           "                       played, and while paused only those of the paused time come\n"
           "  --stats FILE         write frame times, sounds and messages as JSON at the end\n"
#ifndef MERIVANTH_NO_CAPTURE  // a build without the video module refuses --capture
           "  --capture FILE       record the run with its sound to FILE.mp4 (H.264 and AAC)\n"
           "                       or FILE.mkv (lossless FFV1 and FLAC), on the virtual clock\n"
           "                       (60 fps unless --fps says otherwise), of at most\n"
           "                       3840x2160 pixels\n"
#endif
           "  --loop               after the credits, start again from demo time 0, until\n"
           "                       quit; --from, --shots and --press then hold for every pass,\n"
           "                       and a shot of pass N is saved as shot-T-passN.png\n"
           "  --antialias N        multisampled drawing, N = 2, 4 or 8 samples per pixel\n"
           "  -h, --help           show this help and exit\n"
           "  -V, --version        show the version and exit\n"
           "\n"
           "Keys: Escape quits, F1 switches between full screen and a window, Space pauses and\n"
           "resumes, Right and Left jump 10 s forward and back, Home starts again from 0.\n"
#ifndef MERIVANTH_NO_CAPTURE
           "While capturing, Space, Right, Left and Home do nothing.\n"
#endif
           "Exit status: 0 when the demo ended normally, 1 when start-up failed, 2 for a bad\n"
           "command line or an output that cannot be written, 3 when an output (a shot, the\n"
           "stats file, the capture) was lost or a shot's time was never reached.\n";
}

bool isOptionName(const char* word) {
    for (const Flag& flag : flags) {
        bool isShort = flag.shortName && std::strcmp(word, flag.shortName) == 0;
        if (isShort || std::strcmp(word, flag.name) == 0) return true;
    }
    for (const ValueOption& option : valueOptions) {
        if (std::strcmp(word, option.name) == 0) return true;
    }
    return false;
}

int parseOptions(int argc, char** argv, RunOptions* options) {
    for (int i = 1; i < argc; ++i) {
        if (parseOne(argc, argv, &i, options) != 0) return -1;
    }
    if (options->fps > 0 && options->displayHz > 0) {
        return badLine("--display-hz", "cannot be used with --fps");
    }
    if (static_cast<long>(options->width) * options->height > maxWindowPixels) {
        return badLine("--size", "is more than 7680x4320 pixels in all");
    }
    if (!options->capturePath.empty() &&
        static_cast<long>(options->width) * options->height > maxCapturePixels) {
        return badLine("--size", "is more than a capture can take (3840x2160 pixels in all)");
    }
    if (checkLoop(*options) != 0 || checkPauses(*options) != 0) return -1;
    return checkTimes(*options);
}
