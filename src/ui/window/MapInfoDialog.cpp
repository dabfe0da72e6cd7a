/*
 * Opens a read-only text view of the map's information with a Close button, sized 560 by 480
 * pixels.
 */
#include "ui/window/MapInfoDialog.h"

#include "core/stats/ObjectLabels.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

MapInfoDialog::MapInfoDialog(std::shared_ptr<const CH2Map> map, QWidget* parent) : QDialog(parent), map_(std::move(map))
{
    setWindowTitle(tr("Сведения о карте"));
    auto* layout = new QVBoxLayout(this);
    auto* text = new QPlainTextEdit(this);
    text->setReadOnly(true);
    // The map is dereferenced without a check, so the dialog must be given a non-null map.
    text->setPlainText(MapInfoText(*map_));
    layout->addWidget(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(560, 480);
}
