/*
 * Turns the command line into a RunOptions. parseOptions walks the words from left to right, and a
 * small parser for each kind of value checks the whole text and its range before storing anything
 * from it. The first bad word ends the walk through badLine, whose -1 goes straight back to main,
 * which exits with 2. Rules that involve two options wait until every word has been read, so the
 * order on the command line does not matter to them. After a failure the options may be partly
 * filled and are not meant to be used.
 */
#include "demo/options.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/video.h"
#include "platform/window.h"

namespace {

// Accepts any char, negative ones included, which std::isdigit does not allow.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// strtod and strtol skip leading blanks and take signs; a shot's label is the text as written, so
// the text must be the number itself.
bool parseTime(const std::string& text, float* time) {
    // A lone "." passes this test, but strtod then converts nothing and leaves end on the dot, so
    // the check of *end refuses it.
    if (text.empty() || !(isDigit(text[0]) || text[0] == '.')) return false;
    // strtod sets errno on a range error but does not clear it on success, so an older error would
    // otherwise refuse a good number.
    errno = 0;
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    // "12.5s" stops at the s and is refused; "1e3" is read whole and gives 1000. The comparison is
    // negated so that a NaN would fail it too. The upper limit is a million seconds, and *time
    // stays untouched on failure.
    if (errno != 0 || *end != '\0' || !(value >= 0.0) || value > 1.0e6) return false;
    *time = static_cast<float>(value);
    return true;
}

// The limits are checked while the value is still a long, so the cast to int cannot lose anything.
// "29.97" stops at the dot and is refused. As 0 is refused as well, an fps or displayHz above 0
// means that the option was given.
bool parseFps(const char* text, int* fps) {
    if (!isDigit(text[0])) return false;
    errno = 0;
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    if (errno != 0 || *end != '\0' || value < 1 || value > 1000) return false;
    *fps = static_cast<int>(value);
    return true;
}

// "WxH", two whole numbers of pixels, each 1 to 8192.
bool parseSize(const char* text, int* width, int* height) {
    long values[2] = {0, 0};
    const char* at = text;
    for (int i = 0; i < 2; ++i) {
        if (*at < '0' || *at > '9') return false;  // no sign, no blank
        errno = 0;
        char* end = nullptr;
        values[i] = std::strtol(at, &end, 10);
        if (errno != 0 || values[i] < 1 || values[i] > 8192) return false;
        // For "800x600" the first number must end at the x and the second at the end of the text,
        // so "800x600x2" is refused.
        if (*end != (i == 0 ? 'x' : '\0')) return false;
        // Steps over the x. After the second number this points past the terminator, but the loop
        // ends before it is read.
        at = end + 1;
    }
    *width = static_cast<int>(values[0]);
    *height = static_cast<int>(values[1]);
    return true;
}

// Empty parts are kept: "1,,2" gives "1", "" and "2", and an empty text gives one empty part. The
// callers thereby refuse stray commas, since neither accepts an empty part.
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

// Shots are added as they are read, in the order written, so a second --shots extends the list,
// and a bad time leaves the earlier ones in it.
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
        // "12.5:F1" splits at index 4 into the time "12.5" and the key "F1". Only the first colon
        // splits, and key names must match exactly, capitals included.
        size_t colon = part.find(':');
        if (colon == std::string::npos) return false;
        TimedPress press;
        if (!parseTime(part.substr(0, colon), &press.time)) return false;
        std::string key = part.substr(colon + 1);
        if (key == "ESC") {
            press.key = VK_ESCAPE;
        } else if (key == "F1") {
            press.key = VK_F1;
        } else {
            return false;
        }
        presses->push_back(press);
    }
    return true;
}

// Always returns -1, so that a caller can report the problem and fail in one statement.
int badLine(const char* option, const char* why) {
    std::fprintf(stderr, "merivanth: %s: %s\nTry 'merivanth --help'.\n", option, why);
    return -1;
}

// Nothing before --from is shown, so nothing can be saved or stopped there.
int checkAgainstStart(const RunOptions& options) {
    if (options.from <= 0.0f) return 0;
    // The hidden frames take the --fps clock's place; the simulated display has no hand-over.
    if (options.displayHz > 0) return badLine("--from", "cannot be used with --display-hz");
    // parseTime gives no negative times, so a negative until was not set by --until. Equal times
    // pass: --from 10 --until 10 is accepted.
    if (options.until >= 0.0f && options.until < options.from) {
        return badLine("--until", "comes before --from");
    }
    for (const TimedShot& shot : options.shots) {
        if (shot.time < options.from) return badLine("--shots", "a time comes before --from");
    }
    return 0;
}

}  // namespace

// The limits and key names here are written out by hand: a change to a parser or to the option
// chain below needs the same change in this text.
const char* usageText() {
    return "Usage: merivanth [OPTION]...\n"
           "Plays the Merivanth demo: five minutes of real-time 3D scenes with their sounds.\n"
           "\n"
           "  --windowed           start in a window (F1 still toggles full screen)\n"
           "  --headless           no window on screen and no sound device\n"
           "  --fps N              virtual clock: every frame advances the demo by 1/N s\n"
           "  --display-hz R       for tests: a simulated display of R Hz on a virtual clock;\n"
           "                       swaps wait for its refresh and the demo keeps 60 frames a\n"
           "                       second on it as on a real display (not with --fps)\n"
           "  --until T            quit at the first frame at or after demo time T seconds\n"
           "  --from T             start at demo time T: the frames before it run unseen and\n"
           "                       unheard, as fast as they can (at the --fps rate, else 60)\n"
           "  --size WxH           the window's size inside its frame (default 800x600)\n"
           "  --shots T1,T2,...    save the frames at these demo times as PNG files\n"
           "  --shot-dir DIR       where the shots go (default: the current directory)\n"
           "  --press T:KEY,...    press KEY (ESC or F1) at demo time T\n"
           "  --stats FILE         write frame times, sounds and messages as JSON at the end\n"
           "  --capture FILE       record the run with its sound to FILE.mp4 (H.264 and AAC)\n"
           "                       or FILE.mkv (lossless FFV1 and FLAC), on the virtual clock\n"
           "                       (60 fps unless --fps says otherwise)\n"
           "  --antialias N        multisampled drawing, N = 2, 4 or 8 samples per pixel\n"
           "  --help               show this help and exit\n"
           "  --version            show the version and exit\n"
           "\n"
           "Keys: Escape quits, F1 switches between full screen and a window.\n"
           "Exit status: 0 when the demo ended normally, 1 when start-up failed, 2 for a bad\n"
           "command line or an output that cannot be written, 3 when an output (a shot, the\n"
           "stats file, the capture) was lost.\n";
}

// Returns 0, or -1 once badLine has printed the reason. A repeated option overwrites its earlier
// value, except --shots and --press, which add to their lists. --help and --version only set a
// flag, so a bad word after them still fails.
int parseOptions(int argc, char** argv, RunOptions* options) {
    for (int i = 1; i < argc; ++i) {
        const char* option = argv[i];
        bool hasValue = i + 1 < argc;
        if (std::strcmp(option, "--windowed") == 0) {
            options->windowed = true;
        } else if (std::strcmp(option, "--headless") == 0) {
            options->headless = true;
        } else if (std::strcmp(option, "--help") == 0) {
            options->help = true;
        } else if (std::strcmp(option, "--version") == 0) {
            options->version = true;
        } else if (std::strcmp(option, "--fps") == 0) {
            // hasValue is tested first, so argv[++i] is reached only when there is a next word;
            // the increment also keeps the loop from reading the value as an option.
            if (!hasValue || !parseFps(argv[++i], &options->fps)) {
                return badLine(option, "needs a whole number of frames per second, 1 to 1000");
            }
        } else if (std::strcmp(option, "--display-hz") == 0) {
            if (!hasValue || !parseFps(argv[++i], &options->displayHz)) {
                return badLine(option, "needs a whole number of refreshes per second, 1 to 1000");
            }
        } else if (std::strcmp(option, "--until") == 0) {
            if (!hasValue || !parseTime(argv[++i], &options->until)) {
                return badLine(option, "needs a demo time in seconds");
            }
        } else if (std::strcmp(option, "--from") == 0) {
            if (!hasValue || !parseTime(argv[++i], &options->from)) {
                return badLine(option, "needs a demo time in seconds");
            }
        } else if (std::strcmp(option, "--size") == 0) {
            if (!hasValue || !parseSize(argv[++i], &options->width, &options->height)) {
                return badLine(option, "needs WIDTHxHEIGHT in pixels, each 1 to 8192");
            }
        } else if (std::strcmp(option, "--shots") == 0) {
            if (!hasValue || !parseShots(argv[++i], &options->shots)) {
                return badLine(option, "needs demo times in seconds, separated by commas");
            }
        } else if (std::strcmp(option, "--shot-dir") == 0) {
            if (!hasValue || argv[i + 1][0] == '\0') return badLine(option, "needs a directory");
            options->shotDir = argv[++i];
        } else if (std::strcmp(option, "--press") == 0) {
            if (!hasValue || !parsePresses(argv[++i], &options->presses)) {
                return badLine(option, "needs TIME:KEY pairs (KEY is ESC or F1), separated by commas");
            }
        } else if (std::strcmp(option, "--stats") == 0) {
            if (!hasValue || argv[i + 1][0] == '\0') return badLine(option, "needs a file name");
            options->statsPath = argv[++i];
        } else if (std::strcmp(option, "--capture") == 0) {
            // The kind is judged from the next word before i moves on to it; only its name is
            // looked at here, and main tests later whether it can be written.
            if (!hasValue || platformVideoKindOf(argv[i + 1]) == PLATFORM_VIDEO_UNKNOWN) {
                return badLine(option, "needs a file name ending in .mp4 or .mkv");
            }
            options->capturePath = argv[++i];
        } else if (std::strcmp(option, "--antialias") == 0) {
            // A missing value becomes "", which matches none of the three and so gets the same
            // message as a wrong one.
            const char* value = hasValue ? argv[++i] : "";
            if (std::strcmp(value, "2") != 0 && std::strcmp(value, "4") != 0 &&
                std::strcmp(value, "8") != 0) {
                return badLine(option, "needs 2, 4 or 8 samples per pixel");
            }
            // The text is exactly one digit by now, so '4' - '0' gives 4.
            options->antialias = value[0] - '0';
        } else {
            return badLine(option, "unknown option");
        }
    }
    if (options->fps > 0 && options->displayHz > 0) {
        return badLine("--display-hz", "cannot be used with --fps");
    }
    return checkAgainstStart(*options);
}
