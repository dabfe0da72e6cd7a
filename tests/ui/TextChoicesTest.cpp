// The language and the maps' code page chosen in the map menu: the language
// is kept for the next start, the code page reads the open map again at once
// and is kept too.

#include "ObjectFixtures.h"
#include "TestDelays.h"
#include "TestFiles.h"

#include "ResourceIds.h"
#include "core/graphics/GameSearch.h"
#include "core/platform/LegacyText.h"
#include "core/platform/Translations.h"
#include "ui/shell/VelmoraApp.h"
#include "ui/window/MainFrame.h"
#include "ui/window/MapFactsPanel.h"
#include "ui/window/OverviewPane.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>

#include <gtest/gtest.h>

namespace {

// Each test starts from settings cleared under the organization and program names, so no language
// or code page chosen in an earlier test carries over. It also records that the game search is
// done, and it starts the program before the test body runs.
class ChosenTexts : public ::testing::Test {
protected:
    ChosenTexts()
    {
        QSettings settings("Tarvell", "Velmora");
        settings.clear();
        RememberGameSearchDone(settings);
        Start();
    }

    // The window closes before the program object goes. The code page and the language are then
    // set back by hand because they are process-wide choices that outlive the program object. The
    // tests that follow in this run expect Cp1251 and Russian.
    ~ChosenTexts() override
    {
        app->MainFrame().close();
        app.reset();
        ChooseMapTextEncoding(MapTextEncoding::Cp1251);
        ProgramLanguage().Install(Language::Russian); // the locale, for the tests that follow
    }

    // Replacing `app` destroys any program started before. `forThisRun` carries choices for this
    // run only, as test ACodePageReadsTheOpenMapAgainAndIsKept passes them. Left empty, every
    // choice comes from the settings.
    void Start(const TextChoices& forThisRun = {})
    {
        app = std::make_unique<CVelmoraApp>(TestDelays());
        EXPECT_TRUE(app->InitInstance({}, forThisRun));
    }

    QAction* Command(int command) { return app->Commands().Action(command); }
    QString Status() { return app->MainFrame().statusBar()->currentMessage(); }
    // The map facts panel sits inside the overview pane, and its text is where the map's decoded
    // strings and labels show.
    QString Facts() { return app->MainFrame().findChild<OverviewPane*>()->findChild<MapFactsPanel*>()->text(); }

    TestFiles files;
    std::unique_ptr<CVelmoraApp> app;
};

TEST_F(ChosenTexts, TheLanguageIsKeptForTheNextStart)
{
    // With the settings cleared, Russian is the checked language.
    EXPECT_TRUE(Command(Command::LanguageRussian)->isChecked());
    Command(Command::LanguageEnglish)->trigger();
    EXPECT_EQ(Status(), QStringLiteral("Тексты программы будут английскими со следующего запуска."));
    // The checks are only brought up to date when the menu opens, so the test asks for that
    // refresh itself.
    app->Commands().UpdateStates(); // as the menu does when it opens
    EXPECT_TRUE(Command(Command::LanguageEnglish)->isChecked());
    EXPECT_FALSE(Command(Command::LanguageRussian)->isChecked());
    EXPECT_EQ(app->Commands().Action(Command::FileOpen)->statusTip(), QStringLiteral("Открытие существующей карты"))
        << "the texts shown stay as they are until the next start";
    // Choosing the language that the running program already uses gets a different status message
    // than choosing a new one.
    Command(Command::LanguageRussian)->trigger();
    EXPECT_EQ(Status(), QStringLiteral("Язык программы остаётся прежним."));
}

TEST_F(ChosenTexts, AStartInEnglishShowsTheWindowInEnglish)
{
    app->MainFrame().close();
    // The language is written into the settings before the start, which is where a start reads it
    // from.
    QSettings("Tarvell", "Velmora").setValue("Texts/Language", "en");
    Start();
    QStringList menus;
    for (QAction* item : app->MainFrame().findChild<QMenuBar*>()->actions())
        menus += item->text();
    EXPECT_EQ(menus, QStringList({"&File", "&Edit", "&View", "&Map", "&Tools", "&Help"}));
    QStringList statusTexts;
    for (const QLabel* pane : app->MainFrame().statusBar()->findChildren<QLabel*>())
        statusTexts += pane->text();
    EXPECT_TRUE(statusTexts.contains("Ready")) << statusTexts.join(" | ").toStdString();
    ASSERT_TRUE(app->OpenMap(files.Write("Every.mp2", EveryObjectMap().File())));
    // The facts panel's labels follow the program language too, not only the menus and the status
    // bar.
    EXPECT_TRUE(Facts().contains("Difficulty: Hard")) << Facts().toStdString();
    EXPECT_TRUE(Command(Command::LanguageEnglish)->isChecked());
    Command(Command::LanguageEnglish)->trigger();
    EXPECT_EQ(Status(), "The program's language stays as it is.");
}

TEST_F(ChosenTexts, ACodePageReadsTheOpenMapAgainAndIsKept)
{
    ASSERT_TRUE(app->OpenMap(files.Write("Every.mp2", EveryObjectMap().File())));
    EXPECT_TRUE(Facts().contains(QStringLiteral("«Тарвел»")));
    EXPECT_TRUE(Command(Command::MapTextsCp1251)->isChecked());

    // Choosing CP1252 reads the open map again at once. The same bytes of the file then give other
    // letters in the facts.
    Command(Command::MapTextsCp1252)->trigger();
    EXPECT_TRUE(Facts().contains(QStringLiteral("«Òàðâåë»"))) << Facts().toStdString();
    EXPECT_EQ(Status(), QStringLiteral("Тексты карт читаются в кодировке CP1252."));
    EXPECT_TRUE(Command(Command::MapTextsCp1252)->isChecked());

    app->MainFrame().close();
    // The process-wide choice is reset to Cp1251 before the start. Cp1252 seen afterwards can then
    // only have come from the settings.
    ChooseMapTextEncoding(MapTextEncoding::Cp1251);
    Start();
    EXPECT_EQ(ChosenMapTextEncoding(), MapTextEncoding::Cp1252) << "kept in the settings";
    app->MainFrame().close();
    // Here no language is given, and the code page is Cp1250 for this run only.
    Start({std::nullopt, MapTextEncoding::Cp1250});
    EXPECT_EQ(ChosenMapTextEncoding(), MapTextEncoding::Cp1250) << "the command line's choice wins for its run";
    // The run's own choice is not written back: the settings still hold the value saved at the
    // step above.
    EXPECT_EQ(QSettings("Tarvell", "Velmora").value("Texts/MapTexts"), QStringLiteral("cp1252"));
}

} // namespace
