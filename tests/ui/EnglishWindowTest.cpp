// The window's dialogs and panes in English, with the translation installed
// as the program installs it at start.

#include "core/platform/Translations.h"
#include "ui/collection/CatalogueModel.h"
#include "ui/window/AboutDlg.h"
#include "ui/window/ObjectListModel.h"
#include "ui/window/ObjectListPane.h"
#include "ui/window/TerrainInfo.h"

#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

class EnglishWindow : public ::testing::Test {
protected:
    EnglishWindow() { EXPECT_EQ(language_.Install(Language::English), QString()); }
    // The translator leaves with `language_`; the locale is put back by hand.
    ~EnglishWindow() override { QLocale::setDefault(localeBefore_); }

private:
    QLocale localeBefore_;
    ProgramLanguage language_;
};

TEST_F(EnglishWindow, TheDialogsAreEnglishAndTheirLinesFitTheirBoxes)
{
    CTerrainInfo terrain;
    CAboutDlg about;
    const std::pair<QDialog*, const char*> dialogs[] = {{&terrain, "Terrain Information"}, {&about, "About Velmora"}};
    for (const auto& [dialog, title] : dialogs) {
        EXPECT_EQ(dialog->windowTitle(), title);
        EXPECT_EQ(dialog->findChild<QPushButton*>()->text(), "OK");
        // Laid out in dialog units: a line longer than its box would be cut.
        for (const QLabel* label : dialog->findChildren<QLabel*>()) {
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
                << label->text().toStdString();
        }
    }
    QStringList aboutLines;
    for (const QLabel* label : about.findChildren<QLabel*>())
        aboutLines += label->text();
    EXPECT_TRUE(aboutLines.contains("Velmora, version " VELMORA_VERSION)) << aboutLines.join(" | ").toStdString();
}

// The titles are read from a table outside the model's methods.
TEST_F(EnglishWindow, TheCollectionsColumnsAreEnglish)
{
    const CatalogueModel model;
    const std::pair<int, const char*> columns[] = {
        {CatalogueModel::Thumbnail, "Thumbnail"}, {CatalogueModel::Name, "Name"},
        {CatalogueModel::File, "File"},           {CatalogueModel::Size, "Size"},
        {CatalogueModel::Players, "Players"},     {CatalogueModel::Difficulty, "Difficulty"},
        {CatalogueModel::Victory, "Victory"},     {CatalogueModel::Loss, "Loss"},
        {CatalogueModel::Terrain, "Terrain"},
    };
    for (const auto& [column, title] : columns)
        EXPECT_EQ(model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(), title);
}

TEST_F(EnglishWindow, TheObjectsPaneIsEnglishAndItsPlaceColumnShowsItsTitle)
{
    ObjectListPane pane;
    EXPECT_EQ(pane.windowTitle(), "Map Objects");
    const QHeaderView& header = *pane.findChild<QTreeView*>()->header();
    EXPECT_EQ(header.model()->headerData(ObjectListModel::Object, Qt::Horizontal).toString(), "Object");
    EXPECT_EQ(header.model()->headerData(ObjectListModel::Place, Qt::Horizontal).toString(), "Location");
    EXPECT_GE(header.sectionSize(ObjectListModel::Place), header.sectionSizeHint(ObjectListModel::Place));
}

} // namespace
