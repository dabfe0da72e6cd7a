#pragma once

// Shows the user that a long operation runs: the wait cursor in the window.
class BusyIndicator {
public:
    virtual ~BusyIndicator() = default;
    virtual void BeginWait() = 0;
    virtual void EndWait() = 0;
};
