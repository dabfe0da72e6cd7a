#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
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

// A window manager on the server, for as long as it lives; Running() tells
// whether it came up.
class WindowManager {
public:
    explicit WindowManager(const QString& display);
    ~WindowManager();
    bool Running() const { return running_; }

private:
    QProcess process_;
    bool running_ = false;
};

// The top-level window whose title is `title` (a window manager's frame
// looked through), waiting up to `seconds`.
XWindow FindWindowByTitle(const QString& title, int seconds);
// The names of the window's _NET_WM_STATE atoms.
QStringList WindowStates(unsigned long window);
// The mouse clicks `button` (1 left, 3 right) at a point on the screen.
void Click(const QPoint& at, unsigned int button);
// A key is pressed and let go, named by its X key symbol.
void PressKey(unsigned long keySymbol);
// Asks the window to close, as a window manager's close button does.
void RequestClose(unsigned long window);
// Asks the window manager to take the window out of its maximized state, as
// its title bar's button does.
void RequestRestore(unsigned long window);
// The window's place on the screen: its client area, and its frame around it.
struct WindowPlace {
    QRect client;
    QRect frame;
};
WindowPlace PlaceOf(unsigned long window);
