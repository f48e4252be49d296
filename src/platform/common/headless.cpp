#include "platform/common/headless.h"
#include "platform/window.h"

namespace {

bool headlessVideo = false;

}  // namespace

void setHeadlessVideo(bool headless) { headlessVideo = headless; }

bool platformIsHeadless() { return headlessVideo; }
