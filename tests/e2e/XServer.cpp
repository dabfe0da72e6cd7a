/*
 * Runs Xvfb and openbox as child processes and acts on the server through one shared Xlib
 * connection, much as a user and a window manager would. Windows are found by their _NET_WM_NAME
 * and inspected through EWMH properties. They are closed and restored with client messages, and
 * clicked or typed at through XTest. The connection opens on first use from DISPLAY, so DISPLAY
 * must name the running server before any helper or WindowManager is used, and the connection then
 * stays open for the life of the process.
 */
#include "XServer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QThread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <X11/extensions/XTest.h>
#include <vector>

namespace {

Display* TheDisplay()
{
    // The connection is opened once, on the first call, from the DISPLAY variable; later calls
    // reuse it, and a failed open stays null.
    static Display* display = XOpenDisplay(nullptr);
    return display;
}

// The items of a window's property `name` of `type`, as X hands them over:
// chars for text, longs for 32-bit values (atoms, windows, cardinals).
template <typename Item>
std::vector<Item> ReadProperty(Display* display, Window window, const char* name, Atom type, long maxItems)
{
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::vector<Item> items;
    // maxItems counts 32-bit units, so 1024 lets a title run to 4096 bytes. Xlib hands 32-bit
    // items back as longs, so Item must be long, Atom or Window for them and must match the
    // property's format. A missing property gives an empty vector.
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, maxItems, False, type, &actualType,
                           &format, &count, &after, &data)
            == Success
        && data) {
        const auto* first = reinterpret_cast<const Item*>(data);
        items.assign(first, first + count);
        // Xlib allocated the buffer, and it is freed once the items have been copied.
        XFree(data);
    }
    return items;
}

QString TitleOf(Display* display, Window window)
{
    const std::vector<char> title =
        ReadProperty<char>(display, window, "_NET_WM_NAME", XInternAtom(display, "UTF8_STRING", False), 1024);
    // The vector holds no terminator, so the length is passed explicitly.
    return QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()));
}

// The window titled `title` among `window` and its descendants, `depth`
// levels down: a reparenting window manager puts the program's window inside
// a frame of its own.
Window FindTitled(Display* display, Window window, const QString& title, int depth)
{
    // Depth 2 from the root reaches the top-level frames and the program windows inside them; at
    // depth 0 only the window itself is checked.
    if (TitleOf(display, window) == title)
        return window;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (depth == 0 || !XQueryTree(display, window, &root, &parent, &children, &count))
        return 0;
    Window found = 0;
    // The search is depth first and stops at the first match.
    for (unsigned int i = 0; i < count && !found; ++i)
        found = FindTitled(display, children[i], title, depth - 1);
    XFree(children);
    return found;
}

} // namespace

WindowManager::WindowManager(const QString& display)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display);
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // --sm-disable keeps openbox out of session management.
    process_.start("openbox", {"--sm-disable"});
    if (!process_.waitForStarted(5000))
        return;
    // It is up once it has claimed the screen.
    Display* x = TheDisplay();
    // Polls every 50 ms for up to 10 s and gives up early if openbox exits; running_ stays false
    // in either failure.
    for (QDeadlineTimer deadline(10000); !deadline.hasExpired() && process_.state() == QProcess::Running;) {
        // An EWMH window manager announces that it is running by setting a supporting-WM-check
        // window on the root.
        running_ = ReadProperty<Window>(x, DefaultRootWindow(x), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, 1).size() == 1;
        if (running_)
            return;
        QThread::msleep(50);
    }
}

WindowManager::~WindowManager()
{
    // Asks openbox to quit and waits up to 5 s for it to end.
    process_.terminate();
    process_.waitForFinished(5000);
}

XServer::XServer()
{
    // The server takes a free display itself and tells its number once it
    // accepts clients, so that servers started side by side never clash.
    xvfb_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Starts a 24-bit 1280 x 1024 screen with no TCP listening, so only local clients can reach
    // it.
    xvfb_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
    if (!xvfb_.waitForStarted(5000))
        return;
    QByteArray number;
    // Output may come in pieces, so reading goes on until the number's newline arrives or 10 s
    // pass.
    for (QDeadlineTimer deadline(10000); !deadline.hasExpired() && !number.endsWith('\n');) {
        if (!xvfb_.waitForReadyRead(int(deadline.remainingTime())))
            break;
        number += xvfb_.readAllStandardOutput();
    }
    // A reply such as 5 followed by a newline becomes :5. Without a number the server is killed,
    // and display_ stays empty.
    if (number.endsWith('\n'))
        display_ = ':' + QString::fromLatin1(number.trimmed());
    else
        xvfb_.kill();
}

XServer::~XServer()
{
    // The server is terminated only if it is still running, which it is not after the kill in the
    // constructor.
    if (xvfb_.state() == QProcess::Running) {
        xvfb_.terminate();
        xvfb_.waitForFinished(5000);
    }
}

XWindow FindWindowByTitle(const QString& title, int seconds)
{
    Display* display = TheDisplay();
    // The sleep runs after each failed search, so the first look is immediate and later ones come
    // every 100 ms.
    for (QDeadlineTimer deadline(seconds * 1000); !deadline.hasExpired(); QThread::msleep(100)) {
        if (const Window found = FindTitled(display, DefaultRootWindow(display), title, 2))
            return {found, title};
    }
    // The default XWindow is returned when nothing matched in time.
    return {};
}

QStringList WindowStates(unsigned long window)
{
    Display* display = TheDisplay();
    QStringList states;
    // Reads up to 64 state atoms and turns each into its name.
    for (const Atom state : ReadProperty<Atom>(display, window, "_NET_WM_STATE", XA_ATOM, 64)) {
        char* name = XGetAtomName(display, state);
        states += QString::fromLatin1(name);
        XFree(name);
    }
    return states;
}

void RequestClose(unsigned long window)
{
    Display* display = TheDisplay();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    // This is the same WM_DELETE_WINDOW message a window manager sends for a close button, sent
    // straight to the window.
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    // Xlib buffers requests, and the flush sends the message now.
    XFlush(display);
}

void RequestRestore(unsigned long window)
{
    Display* display = TheDisplay();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 0; // remove
    event.xclient.data.l[1] = static_cast<long>(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False));
    event.xclient.data.l[2] = static_cast<long>(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
    event.xclient.data.l[3] = 1; // from an application
    // The message goes to the root with these masks so that the window manager, which selects them
    // there, handles the request.
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
}

WindowPlace PlaceOf(unsigned long window)
{
    Display* display = TheDisplay();
    XWindowAttributes attributes{};
    int x = 0;
    int y = 0;
    Window child = 0;
    // If either call fails, the default WindowPlace is returned.
    if (!XGetWindowAttributes(display, window, &attributes)
        || !XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child))
        return {};
    WindowPlace place;
    // The client position is the window's origin translated into root coordinates.
    place.client = QRect(x, y, attributes.width, attributes.height);
    place.frame = place.client;
    const std::vector<long> sides = ReadProperty<long>(display, window, "_NET_FRAME_EXTENTS", XA_CARDINAL, 4);
    if (sides.size() == 4) { // left, right, top, bottom
        // The extents widen the frame outward: left 1, right 1, top 20 and bottom 4 around an 800
        // x 600 client at (100, 50) give an 802 x 624 frame at (99, 30). Without the property the
        // frame equals the client.
        place.frame.adjust(-static_cast<int>(sides[0]), -static_cast<int>(sides[2]), static_cast<int>(sides[1]),
                           static_cast<int>(sides[3]));
    }
    return place;
}

void Click(const QPoint& at, unsigned int button)
{
    Display* display = TheDisplay();
    // Screen -1 means the current screen, and the pointer moves first so that the press and
    // release land at `at`.
    XTestFakeMotionEvent(display, -1, at.x(), at.y(), CurrentTime);
    XTestFakeButtonEvent(display, button, True, CurrentTime);
    XTestFakeButtonEvent(display, button, False, CurrentTime);
    XFlush(display);
}

void PressKey(unsigned long keySymbol)
{
    Display* display = TheDisplay();
    // The key code is taken from the server's current keyboard mapping.
    const KeyCode code = XKeysymToKeycode(display, keySymbol);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XFlush(display);
}
