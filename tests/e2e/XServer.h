#pragma once

#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <cstdint>

// A private X server (Xvfb) for the tests, and what they look up in it.
class XServer {
public:
    // Starts Xvfb on the first free display number; Running() tells whether it came up.
    XServer();
    ~XServer();

    bool Running() const { return !display_.isEmpty(); }
    const QString& Display() const { return display_; }

private:
    QProcess xvfb_;
    QString display_;
};

// A top-level window of the X server that this process is connected to.
struct XWindow {
    unsigned long id = 0;
    QString title;
};

// The managed top-level window whose title is `title`, waiting up to `seconds`.
XWindow FindWindowByTitle(const QString& title, int seconds);
// The names of the window's _NET_WM_STATE atoms.
QStringList WindowStates(unsigned long window);
// Asks the window to close, as a window manager's close button does.
void RequestClose(unsigned long window);
