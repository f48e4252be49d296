// The shared "Error:" box of the faces and the elastic body.
#pragma once

// Modal, no owner window, OK button, no icon; returns when it is closed.
void reportError(const char* message);
// A box of the model-file reader, with its caption.
void reportFault(const char* message, const char* caption);

// While a file is read its faults share one box: the first is shown, the later ones only
// counted, so a broken file of thousands of faces is one box, not thousands.
void holdFaultsAfterFirst();
// Ends the hold; returns how many faults were not shown.
int releaseHeldFaults();
// Whether the hold has shown its box.
bool heldFaultShown();
