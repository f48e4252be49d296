// Null: the kinds of video a file name asks for (platform/video.h). Every real backend takes
// them from common/video_kind.cpp; without common/ no kind can be written, so none is named.
//   DEPENDENCIES: none.
//   LIMITATIONS: every name is of no known kind: --capture is refused as a bad option.
#include "platform/video.h"

int platformVideoKindOf(const char*) { return PLATFORM_VIDEO_UNKNOWN; }

const char* platformVideoCodecs(int) { return "none"; }
