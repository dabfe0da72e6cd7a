#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <deque>
#include <functional>

// Requests that do not come from the user's hand (a map the desktop hands
// over, a file that changed on disk) wait here and run from the event loop,
// one after the other, once the window is free: never inside the signal that
// brought them, never inside a dialog's or a message box's loop, never while
// long work runs. None is dropped.
class PendingRequests : public QObject {
    Q_OBJECT
public:
    // Whether the window is taken up now; requests wait while it is.
    using Busy = std::function<bool()>;

    // While the window is busy, whether it is free again is asked this often.
    static constexpr std::chrono::milliseconds kRetryDelay{100};

    explicit PendingRequests(Busy busy, std::chrono::milliseconds retryDelay = kRetryDelay, QObject* parent = nullptr);

    void Post(std::function<void()> request);

    // Runs the requests that wait, as far as the window stays free.
    void RunWaiting();

private:
    Busy busy_;
    std::deque<std::function<void()>> waiting_;
    QTimer retry_;
    std::chrono::milliseconds retryDelay_;
    bool running_ = false;
};
