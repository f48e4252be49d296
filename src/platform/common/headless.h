// Whether the video side was started headless, kept apart from the window backends: the message
// boxes ask it too, and a program without a window (the tool) shows its boxes without their code.
#pragma once

void setHeadlessVideo(bool headless);
