#include "ui/window/WaterAnimation.h"

#include <QEvent>
#include <QWidget>

WaterAnimation::WaterAnimation(QWidget& view, std::function<bool()> hasWork, std::function<void()> step)
    : QObject(&view), view_(view), hasWork_(std::move(hasWork)), step_(std::move(step))
{
    timer_.setInterval(kStepInterval);
    connect(&timer_, &QTimer::timeout, this, &WaterAnimation::OnTimeout);
    view_.installEventFilter(this);
    WatchWindow();
}

void WaterAnimation::Update()
{
    const bool onScreen = view_.isVisible() && !view_.window()->isMinimized();
    if (onScreen && hasWork_()) {
        if (!timer_.isActive())
            timer_.start();
    } else {
        timer_.stop();
    }
}

bool WaterAnimation::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowStateChange:
        // The view may have moved into another window since it was last shown.
        if (watched == &view_)
            WatchWindow();
        Update();
        break;
    default:
        break;
    }
    return false;
}

void WaterAnimation::WatchWindow()
{
    QWidget* window = view_.isWindow() ? nullptr : view_.window();
    if (window == window_)
        return;
    if (window_)
        window_->removeEventFilter(this);
    window_ = window;
    if (window_)
        window_->installEventFilter(this);
}

void WaterAnimation::OnTimeout()
{
    // The document may have dropped its map, or the window gone away, with
    // nothing said to the view.
    Update();
    if (IsRunning())
        step_();
}
