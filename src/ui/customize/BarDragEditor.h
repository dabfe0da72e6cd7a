#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

class CommandBarSet;
class CustomizableMenu;
class QDrag;
class QMenuBar;
class QMimeData;
class QToolBar;
class ToolbarHost;

// Moves toolbar buttons and menu items by drag and drop: while the window is
// customised (edit mode) any button or item, otherwise a button dragged with
// Alt or Alt+Shift held. A drop on a toolbar or menu puts the entry there; a button or
// item dropped anywhere else is removed. Commands dragged from the
// customisation dialog arrive the same way. Every change goes to the bars.
class BarDragEditor : public QObject {
    Q_OBJECT
public:
    using DragRunner = std::function<Qt::DropAction(QDrag& drag)>;

    BarDragEditor(CommandBarSet& bars, const ToolbarHost& toolbars, QObject* parent = nullptr);

    // What a drag of `command` carries; `key` and `index` name the entry it
    // comes from, if it comes from a bar.
    static QMimeData* MimeFor(int command, const QString& key = {}, int index = -1);

    void WatchToolbar(QToolBar& toolbar);
    void WatchMenu(CustomizableMenu& menu);
    void WatchMenuBar(QMenuBar& menuBar);

    void SetEditMode(bool on) { editMode_ = on; }
    bool EditMode() const { return editMode_; }

    // How a drag is carried out; by default, by the platform.
    void SetDragRunner(DragRunner runner) { runDrag_ = std::move(runner); }

signals:
    // A right click on a button in edit mode.
    void buttonMenuRequested(const QString& key, int index, const QPoint& globalPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        QString key;
        int index = -1;
        int command = 0;
    };
    struct Target {
        QString key;
        int index = -1;
    };

    std::optional<Entry> EntryAt(QObject* watched, const QPoint& pos) const;
    std::optional<Target> TargetAt(QObject* watched, const QPoint& pos) const;
    void StartDrag(QObject* source, const Entry& entry);
    bool OnDrop(QObject* watched, QEvent* event);

    CommandBarSet& bars_;
    const ToolbarHost& toolbars_;
    DragRunner runDrag_;
    bool editMode_ = false;
    std::optional<Entry> pressed_;
    QPoint pressPos_;
    bool dropped_ = false;
};
