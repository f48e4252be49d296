// The shared "Error:" box of the faces and the elastic body.
#pragma once

// Modal, no owner window, OK button, no icon; returns when it is closed.
void reportError(const char* message);
