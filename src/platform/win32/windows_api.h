// windows.h for the Win32 backend, included after the contract headers. The contract keeps the
// Windows numbers under the Windows names (WM_CREATE, VK_F1, MB_OK): declared first, they are
// followed by macros of the same values. Only the two font records would clash as types, so
// windows.h gets its own names for them.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif

#define POINTFLOAT WIN32_POINTFLOAT
#define GLYPHMETRICSFLOAT WIN32_GLYPHMETRICSFLOAT
#include <windows.h>
#include <mmsystem.h>
#undef POINTFLOAT
#undef GLYPHMETRICSFLOAT
