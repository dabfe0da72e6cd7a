#pragma once

#include <QLabel>

class CH2Map;

// The scenario's facts under the map's name in the "Обзор карты" pane: the
// difficulty, the players, victory and loss; and a line when the map's
// objects could not be read.
class MapFactsPanel : public QLabel {
    Q_OBJECT
public:
    explicit MapFactsPanel(QWidget* parent = nullptr);

    // Shows the facts of `map`; nothing for no map.
    void ShowMap(const CH2Map* map);
};
