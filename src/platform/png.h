// PNG writing, for shots.
#pragma once

// Writes an RGB picture, rows packed, top row first. 0 on success, -1 on failure.
int platformWritePng(const char* path, int width, int height, const unsigned char* rgb);
