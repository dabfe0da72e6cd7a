#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <functional>

class QWidget;

// Drives the water's colour cycle in a view: `step` runs about every 220 ms
// while `hasWork` says there is something to animate (a map shown from a
// palette atlas) and the view is on the screen, that is visible with its
// window not minimised. Off otherwise, so a hidden window costs nothing.
class WaterAnimation : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kStepInterval{220};

    WaterAnimation(QWidget& view, std::function<bool()> hasWork, std::function<void()> step);

    // Starts or stops the steps as the view's state now asks; the view calls
    // this when its map or its atlas changes.
    void Update();

    bool IsRunning() const { return timer_.isActive(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WatchWindow();
    void OnTimeout();

    QWidget& view_;
    std::function<bool()> hasWork_;
    std::function<void()> step_;
    // The view's window, whose minimising the view itself is not always told of.
    QPointer<QWidget> window_;
    QTimer timer_;
};
