// Video files: the frames a run draws and the sound it mixes, in a standard container.
//
// .mp4 holds H.264 (yuv420p, near visually lossless, for every player) with AAC; .mkv holds
// lossless FFV1 with FLAC, for archiving. Encoding runs on threads of its own: adding a frame
// returns at once, its picture read while the caller draws on, and waits only while the
// encoder is several frames behind.
#pragma once

#include <cstdint>

enum PlatformVideoKind {
    PLATFORM_VIDEO_UNKNOWN = -1,
    PLATFORM_VIDEO_MP4 = 0,
    PLATFORM_VIDEO_MKV = 1,
};

// The kind a file name asks for by its extension (.mp4 or .mkv, in any case).
int platformVideoKindOf(const char* fileName);
// The codecs of a kind, as the stats file names them: "h264+aac", "ffv1+flac".
const char* platformVideoCodecs(int kind);

// What a finished video holds and where its encoding spent the time.
struct PlatformVideoReport {
    int64_t frames = 0;       // pictures in the file
    int64_t samples = 0;      // sound frames (stereo pairs) in the file
    double convertMs = 0.0;   // colour conversion, on the encoder's thread
    double encodeMs = 0.0;    // encoding and writing, on the encoder's thread
    double waitMs = 0.0;      // how long adding frames waited for the encoder
};

struct PlatformVideo;

// 0 when this program can write videos; -1, after a line on standard error naming the file
// that is missing or broken, when it cannot (a build without FFmpeg, a library not installed).
// The encoders' libraries are loaded here, the first time, and by nothing else.
int platformVideoAvailable();

// Creates the file for pictures at fps frames a second and 16-bit stereo sound at audioRate.
// Null, after a line on standard error, when the file or its encoders cannot be made.
PlatformVideo* platformVideoCreate(const char* fileName, int kind, int fps, int audioRate);
// Adds one picture (BGRA, bottom row first, rows packed) and the sound frames that play with
// it (2 * sampleFrames samples, interleaved, copied before it returns). The picture is read
// later: bgra must stay as it is until platformVideoPictureRead. The first picture fixes the
// video's size; later pictures of another size are scaled to it. 0, or -1 once the video has
// failed.
int platformVideoAddFrame(PlatformVideo* video, const unsigned char* bgra, int width, int height,
                          const int16_t* samples, int sampleFrames);
// Waits until the picture last added has been read: its memory may then change or go.
void platformVideoPictureRead(PlatformVideo* video);
// Encodes what is still queued, finishes the file and frees the video. 0 when the whole file
// was written, -1 (after a line on standard error) otherwise. report may be null.
int platformVideoFinish(PlatformVideo* video, PlatformVideoReport* report);
