// Common: whether the run plays headless (platformIsHeadless), set by each backend's video start.
//   DEPENDENCIES: none.
//   LIMITATIONS: none.
#include "platform/common/headless.h"
#include "platform/window.h"

namespace {

bool headlessVideo = false;

}  // namespace

void setHeadlessVideo(bool headless) { headlessVideo = headless; }

bool platformIsHeadless() { return headlessVideo; }
