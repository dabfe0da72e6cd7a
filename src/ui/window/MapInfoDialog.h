#pragma once

#include <QDialog>

#include <memory>

class CH2Map;

// "Сведения о карте": the scenario's facts, the object counts and every text
// of the map, to read and copy. It keeps the map it shows.
class MapInfoDialog : public QDialog {
    Q_OBJECT
public:
    MapInfoDialog(std::shared_ptr<const CH2Map> map, QWidget* parent = nullptr);

private:
    std::shared_ptr<const CH2Map> map_;
};
