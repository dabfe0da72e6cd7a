#pragma once

#include <QDockWidget>
#include <QPoint>

#include <memory>

class CH2Map;
class ObjectListModel;
class QComboBox;
class QLineEdit;
class QModelIndex;
class QTreeView;

// The "Объекты карты" pane: what stands on the shown map, grouped by kind,
// narrowed by a search over names and texts and by kind and owner. Choosing
// an entry (selecting it, Enter, a double click) asks for its place to be
// shown; the window selects the object under the pointer with
// SelectObjectAt, which asks nothing.
class ObjectListPane : public QDockWidget {
    Q_OBJECT
public:
    explicit ObjectListPane(QWidget* parent = nullptr);
    ~ObjectListPane() override;

    // The map whose objects to list; null lists nothing.
    void ShowMap(std::shared_ptr<const CH2Map> map);
    // Shows the pane and gives its search field the keyboard.
    void ShowAndFocusSearch();
    // Selects the object whose action tile is `tile`, when it is listed.
    void SelectObjectAt(QPoint tile);

    QLineEdit& Search() const { return *search_; }
    QTreeView& List() const { return *list_; }

signals:
    // The user chose the object standing at `tile`.
    void objectChosen(const QPoint& tile);

private:
    QWidget* MakeFilterBar();
    void ApplyFilter();
    void Choose(const QModelIndex& index);

    std::shared_ptr<const CH2Map> map_;
    ObjectListModel* model_;
    QLineEdit* search_ = nullptr;
    QComboBox* kindFilter_ = nullptr;
    QComboBox* ownerFilter_ = nullptr;
    QTreeView* list_ = nullptr;
    bool selectingFromPointer_ = false;
};
