// Common: what a capture file's name asks for (platform/video.h), the same on every backend.
//   DEPENDENCIES: none.
//   LIMITATIONS: two kinds, .mp4 and .mkv.
#include <cctype>
#include <cstring>

#include "platform/video.h"

namespace {

// Only text is lowered before comparing, so suffix must be given in lower case. A text no longer
// than the suffix fails, so a bare ".mp4" has no kind.
bool endsWith(const char* text, const char* suffix) {
    size_t length = std::strlen(text);
    size_t suffixLength = std::strlen(suffix);
    if (length <= suffixLength) return false;
    const char* tail = text + length - suffixLength;
    for (size_t i = 0; i < suffixLength; ++i) {
        if (std::tolower(static_cast<unsigned char>(tail[i])) != suffix[i]) return false;
    }
    return true;
}

}  // namespace

int platformVideoKindOf(const char* fileName) {
    if (!fileName) return PLATFORM_VIDEO_UNKNOWN;
    if (endsWith(fileName, ".mp4")) return PLATFORM_VIDEO_MP4;
    if (endsWith(fileName, ".mkv")) return PLATFORM_VIDEO_MKV;
    return PLATFORM_VIDEO_UNKNOWN;
}

// These names have to agree with the codecs VideoEncoder opens for each kind.
const char* platformVideoCodecs(int kind) {
    if (kind == PLATFORM_VIDEO_MP4) return "h264+aac";
    if (kind == PLATFORM_VIDEO_MKV) return "ffv1+flac";
    return "none";
}
