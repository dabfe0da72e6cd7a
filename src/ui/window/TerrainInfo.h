#pragma once

#include "core/stats/TerrainKind.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QLineEdit;
class QProgressBar;

// The terrain information dialog: for each kind of terrain a label, the
// number of the map's tiles of that kind and a bar with that number's share
// of all tiles; then the total. It only shows the numbers it was given:
// set `counts` and `total` before running it.
class CTerrainInfo : public QDialog {
    Q_OBJECT
public:
    explicit CTerrainInfo(QWidget* parent = nullptr);

    std::array<std::int32_t, kTerrainKindCount> counts{};
    std::int32_t total = 0;

    std::array<QProgressBar*, kTerrainKindCount> bars{};
    std::array<QLineEdit*, kTerrainKindCount> countBoxes{};
    QLineEdit* totalBox = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnInitDialog();
};
