// OpenGL 1.1 and GLU, the way every part of the demo draws.
#pragma once

#include <GL/gl.h>
#include <GL/glu.h>
