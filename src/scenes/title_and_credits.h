// The title card and the closing credits.
#pragma once

// The credits' vertical offset: -3.85 from the first frame step of the process, then moved only
// by the credits; the frame step ends the demo once it passes 10.85.
extern float creditsScroll;
