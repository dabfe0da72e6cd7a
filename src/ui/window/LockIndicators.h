#pragma once

// Whether the lock keys are on, for the status bar. A key whose state cannot
// be known reads as off.
struct LockState {
    bool capsLock = false;
    bool numLock = false;
    bool scrollLock = false;
};

// Asks the X server's keyboard indicators; on any other windowing system the
// keys read as off.
LockState ReadLockState();
