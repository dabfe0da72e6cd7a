#include "XServer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QThread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

Display* TheDisplay()
{
    static Display* display = XOpenDisplay(nullptr);
    return display;
}

QString TitleOf(Display* display, Window window)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    QString title;
    if (XGetWindowProperty(display, window, netWmName, 0, 1024, False, utf8, &type, &format, &count, &after, &data)
            == Success
        && data) {
        title = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(count));
        XFree(data);
    }
    return title;
}

} // namespace

XServer::XServer()
{
    for (int number = 90; number < 110; ++number) {
        if (QFile::exists(QString("/tmp/.X%1-lock").arg(number)))
            continue;
        xvfb_.start("Xvfb", {QString(":%1").arg(number), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
        if (!xvfb_.waitForStarted(5000))
            return;
        const QString socket = QString("/tmp/.X11-unix/X%1").arg(number);
        for (QDeadlineTimer deadline(10000); !deadline.hasExpired() && xvfb_.state() == QProcess::Running;) {
            if (QFile::exists(socket)) {
                display_ = QString(":%1").arg(number);
                return;
            }
            QThread::msleep(50);
        }
        xvfb_.kill();
        xvfb_.waitForFinished();
    }
}

XServer::~XServer()
{
    if (xvfb_.state() == QProcess::Running) {
        xvfb_.terminate();
        xvfb_.waitForFinished(5000);
    }
}

XWindow FindWindowByTitle(const QString& title, int seconds)
{
    Display* display = TheDisplay();
    for (QDeadlineTimer deadline(seconds * 1000); !deadline.hasExpired(); QThread::msleep(100)) {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
            continue;
        XWindow found;
        for (unsigned int i = 0; i < count && !found.id; ++i) {
            if (TitleOf(display, children[i]) == title)
                found = {children[i], title};
        }
        XFree(children);
        if (found.id)
            return found;
    }
    return {};
}

QStringList WindowStates(unsigned long window)
{
    Display* display = TheDisplay();
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    QStringList states;
    const Atom netWmState = XInternAtom(display, "_NET_WM_STATE", False);
    if (XGetWindowProperty(display, window, netWmState, 0, 64, False, XA_ATOM, &type, &format, &count, &after, &data)
            == Success
        && data) {
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count; ++i) {
            char* name = XGetAtomName(display, atoms[i]);
            states += QString::fromLatin1(name);
            XFree(name);
        }
        XFree(data);
    }
    return states;
}

void RequestClose(unsigned long window)
{
    Display* display = TheDisplay();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}
