/*
 * Queues requests and runs them in posting order from a single-shot timer, stopping when busy_
 * reports the window taken and retrying after retryDelay_.
 */
#include "ui/shell/PendingRequests.h"

PendingRequests::PendingRequests(Busy busy, std::chrono::milliseconds retryDelay, QObject* parent)
    : QObject(parent), busy_(std::move(busy)), retryDelay_(retryDelay)
{
    retry_.setSingleShot(true);
    connect(&retry_, &QTimer::timeout, this, &PendingRequests::RunWaiting);
}

void PendingRequests::Post(std::function<void()> request)
{
    waiting_.push_back(std::move(request));
    retry_.start(0);
}

void PendingRequests::RunWaiting()
{
    if (running_)
        return; // a request's own dialog runs the event loop; the outer run goes on after it
    running_ = true;
    // busy_ is asked again before each request, since one request can leave the window busy for
    // the next.
    while (!waiting_.empty() && !busy_()) {
        const std::function<void()> request = std::move(waiting_.front());
        waiting_.pop_front();
        request();
    }
    running_ = false;
    if (!waiting_.empty())
        retry_.start(retryDelay_);
}
