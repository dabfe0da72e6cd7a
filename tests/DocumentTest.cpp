/*
 * Drives a CSingleDocTemplate that owns one CVelmoraDoc, with the fixture standing in for both the
 * window's failure reporter and its view. A readable file hands its map to the view through
 * OnInitialUpdate. A file whose read fails resets the document to an untitled one and is reported.
 * A file that cannot be opened at all is reported while the document stays as it was.
 * ReplaceDocumentFile instead returns its failure text and keeps the shown map, and ShownMap gives
 * a shared pointer that outlives later reads.
 */
#include "MapFixtures.h"
#include "TestFiles.h"

#include "core/document/DocumentView.h"
#include "core/document/FailureReporter.h"
#include "core/document/SingleDocTemplate.h"
#include "core/document/VelmoraDoc.h"

#include <QDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// The document machinery as the window drives it, with the failures and the
// view's updates recorded.
class DocumentMachinery : public ::testing::Test, public FailureReporter, public DocumentView {
protected:
    // Members start in declaration order, so files and doc exist before docTemplate takes
    // ownership of doc; *this serves as the template's failure reporter.
    DocumentMachinery() : doc(new CVelmoraDoc), docTemplate(std::unique_ptr<CDocument>(doc), *this)
    {
        docTemplate.SetView(this);
    }

    void ReportFailure(const QString& path, const QString& message) override
    {
        // Only the file name is kept, so cases need not spell the temporary folder; a path ending
        // in a slash has an empty name, which is why the Folder.mp2/ case expects ": Это папка, а
        // не файл.".
        failures.append(QFileInfo(path).fileName() + ": " + message);
    }

    // Hands a new map over the way the view does.
    void OnInitialUpdate() override
    {
        ++updates;
        // Records whether this update came with a freshly read map; clearing the flag means a
        // later update without a new read leaves nothing to draw.
        pendingAtUpdate = doc->newMapPending;
        doc->readyToDraw = doc->newMapPending;
        doc->newMapPending = false;
    }

    bool Open(const QString& name, const QByteArray& bytes)
    {
        return docTemplate.OpenDocumentFile(files.Write(name, bytes));
    }

    void ExpectNothingToDraw() const
    {
        EXPECT_FALSE(doc->readyToDraw);
        EXPECT_FALSE(doc->newMapPending);
    }

    TestFiles files;
    CVelmoraDoc* doc;
    CSingleDocTemplate docTemplate;
    QStringList failures;
    // Counts OnInitialUpdate calls, so a test can tell a read that reached the view from one
    // stopped before it.
    int updates = 0;
    bool pendingAtUpdate = false;
};

const QByteArray kMap = EncodeMapFile(2, 2, std::vector<MapTile>(4, MakeTile(40)));

TEST_F(DocumentMachinery, AcceptedMapIsHandedToTheView)
{
    ASSERT_TRUE(Open("First.mp2", kMap));
    EXPECT_TRUE(failures.isEmpty());
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(pendingAtUpdate);
    EXPECT_TRUE(doc->readyToDraw);
    EXPECT_EQ(doc->map->width, 2);
    EXPECT_EQ(doc->GetTitle(), "First.mp2");
    EXPECT_EQ(doc->GetPathName(), files.Path("First.mp2"));
    EXPECT_FALSE(doc->IsModified());

    // A second accepted file replaces the first: the width follows the new 3 x 1 map, and an .mx2
    // name is accepted like .mp2.
    ASSERT_TRUE(Open("Second.mx2", EncodeMapFile(3, 1, std::vector<MapTile>(3, MakeTile(1)))));
    EXPECT_EQ(doc->map->width, 3);
    EXPECT_TRUE(doc->readyToDraw);
    EXPECT_EQ(doc->GetTitle(), "Second.mx2");
}

TEST_F(DocumentMachinery, OtherMagicOpensWithNothingToDraw)
{
    ASSERT_TRUE(Open("First.mp2", kMap));
    QByteArray other = kMap;
    // With a different first byte the open still succeeds, with a map that has no tiles, and
    // nothing is reported.
    other[0] = 'X';
    ASSERT_TRUE(Open("Other.mp2", other));
    EXPECT_TRUE(failures.isEmpty());
    EXPECT_EQ(updates, 2);
    EXPECT_FALSE(doc->map->tiles);
    EXPECT_EQ(doc->GetTitle(), "Other.mp2");
    ExpectNothingToDraw();
}

TEST_F(DocumentMachinery, EmptyFileKeepsTheOldMapInMemoryButNotOnScreen)
{
    ASSERT_TRUE(Open("First.mp2", kMap));
    const CH2Map* first = doc->map.get();
    ASSERT_TRUE(Open("Empty.mp2", {}));
    EXPECT_TRUE(failures.isEmpty());
    // Still the same object: an empty file does not free the previous map, it only takes it off
    // the screen.
    EXPECT_EQ(doc->map.get(), first);
    EXPECT_EQ(doc->GetTitle(), "Empty.mp2");
    ExpectNothingToDraw();
}

TEST_F(DocumentMachinery, FailedReadResetsToAnUntitledDocument)
{
    // Two truncations, a negative width and a 20000 x 20000 header; the last gives the general
    // open failure rather than the format message.
    const std::vector<std::pair<QByteArray, QString>> cases = {
        {kMap.left(300), "Непредусмотренный формат файла."},
        {kMap.left(CH2Map::kHeaderSize + 10), "Непредусмотренный формат файла."},
        {EncodeMapFile(-1, 5, {}), "Непредусмотренный формат файла."},
        {EncodeMapFile(20000, 20000, {}), "Не удалось открыть документ."},
    };
    for (const auto& [bytes, message] : cases) {
        // Reopened each round, so every failure starts from a shown map and the update count is
        // taken relative to it.
        ASSERT_TRUE(Open("Good.mp2", kMap));
        const int updatesBefore = updates;
        failures.clear();
        EXPECT_FALSE(Open("Broken.mp2", bytes));
        EXPECT_EQ(failures, QStringList{"Broken.mp2: " + message});
        EXPECT_EQ(updates, updatesBefore + 1) << "the view takes the old map off the screen at once";
        EXPECT_EQ(doc->GetTitle(), "Без названия");
        EXPECT_TRUE(doc->GetPathName().isEmpty());
        EXPECT_FALSE(doc->IsModified());
        ExpectNothingToDraw();
    }
}

TEST_F(DocumentMachinery, FileThatCannotBeOpenedLeavesTheDocumentAsItWas)
{
    ASSERT_TRUE(Open("Good.mp2", kMap));
    const CH2Map* map = doc->map.get();
    const QString fifo = files.Path("Pipe.mp2");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    // The link names itself, so resolving it loops until the system gives up.
    ASSERT_TRUE(QFile::link("Loop.mp2", files.Path("Loop.mp2")));
    const struct {
        QString path;
        QString message; // the window shows the same words as the command line
    } cases[] = {
        {files.Path("Missing.mp2"), "Missing.mp2: Нет такого файла или папки."},
        {files.Path("Loop.mp2"),
         "Loop.mp2: Слишком много символических ссылок подряд: возможно, они ссылаются по кругу."},
        {files.Path("Good.mp2/x.mp2"), "x.mp2: Часть пути не является папкой."},
        {files.Path("Folder.mp2/"), ": Это папка, а не файл."},
        {fifo, "Pipe.mp2: Это не обычный файл."},
    };
    QDir(files.Path("")).mkdir("Folder.mp2");
    for (const auto& c : cases) {
        failures.clear();
        EXPECT_FALSE(docTemplate.OpenDocumentFile(c.path)) << c.path.toStdString();
        EXPECT_EQ(failures, QStringList{c.message});
        EXPECT_EQ(doc->map.get(), map);
        EXPECT_EQ(doc->GetTitle(), "Good.mp2");
        EXPECT_TRUE(doc->readyToDraw);
    }
    // Only the first open reached the view: none of these paths was read, so the template sent no
    // update.
    EXPECT_EQ(updates, 1);
}

// Whoever draws the shown map keeps it whole, whatever the document reads next.
TEST_F(DocumentMachinery, AShownMapStaysWithWhoeverHoldsIt)
{
    ASSERT_TRUE(Open("Two.mp2", kMap));
    const std::shared_ptr<const CH2Map> held = doc->ShownMap();
    ASSERT_TRUE(Open("Three.mp2", EncodeMapFile(3, 1, std::vector<MapTile>(3, MakeTile(1)))));
    // The held pointer still owns the 2 x 2 map after the document has moved on to the 3 x 1 one.
    ASSERT_TRUE(held && held->tiles);
    EXPECT_EQ(held->width, 2);
    EXPECT_EQ(held->TileAt(1, 1).groundIndex, 40);
    EXPECT_EQ(doc->ShownMap()->width, 3);
    EXPECT_TRUE(docTemplate.NewDocument());
    // NewDocument empties ShownMap even though, as a later test shows, doc->map keeps its object.
    EXPECT_FALSE(doc->ShownMap());
}

// Reading beside the shown map: a file that holds no map to show leaves the
// document exactly as it was, and says why without reporting it.
TEST_F(DocumentMachinery, AReplacementThatFailsLeavesTheShownMap)
{
    QByteArray otherMagic = kMap;
    otherMagic[0] = 'X';
    const QString bad = "Непредусмотренный формат файла.";
    const struct {
        const char* name;
        QByteArray bytes;
        QString failure;
    } cases[] = {
        {"Short.mp2", kMap.left(300), bad},
        {"Empty.mp2", {}, "В файле нет карты."}, // as the collection lists it
        {"OtherMagic.mp2", otherMagic, "В файле нет карты."},
        {"Huge.mp2", EncodeMapFile(20000, 20000, {}), "Не удалось открыть документ."},
    };
    ASSERT_TRUE(Open("Good.mp2", kMap));
    const std::shared_ptr<const CH2Map> shown = doc->ShownMap();
    for (const auto& c : cases) {
        QString failure;
        EXPECT_FALSE(docTemplate.ReplaceDocumentFile(files.Write(c.name, c.bytes), failure)) << c.name;
        EXPECT_EQ(failure, c.failure) << c.name;
        EXPECT_EQ(doc->ShownMap(), shown);
        EXPECT_EQ(doc->GetTitle(), "Good.mp2");
        EXPECT_FALSE(doc->IsModified());
    }
    QString failure;
    EXPECT_FALSE(docTemplate.ReplaceDocumentFile(files.Path("Missing.mp2"), failure));
    EXPECT_EQ(failure, "Нет такого файла или папки.");
    EXPECT_TRUE(failures.isEmpty()) << "nothing is reported";
    EXPECT_EQ(updates, 1);

    // A readable replacement behaves like an open: one more update, a new shown map and the new
    // title.
    ASSERT_TRUE(docTemplate.ReplaceDocumentFile(files.Write("Next.mp2", kMap), failure));
    EXPECT_EQ(updates, 2);
    EXPECT_NE(doc->ShownMap(), shown);
    EXPECT_EQ(doc->GetTitle(), "Next.mp2");
}

TEST_F(DocumentMachinery, TheFileAlreadyOpenIsNotReadAgain)
{
    ASSERT_TRUE(Open("Same.mp2", kMap));
    const CH2Map* map = doc->map.get();
    files.Write("Same.mp2", {}); // would leave nothing to draw if it were read
    // The ./ spelling still names the open file, so the empty content written above is never read.
    EXPECT_TRUE(docTemplate.OpenDocumentFile(files.Path("./Same.mp2")));
    EXPECT_EQ(doc->map.get(), map);
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(doc->readyToDraw);
}

TEST_F(DocumentMachinery, NewDocumentKeepsTheMapInMemoryButNotOnScreen)
{
    ASSERT_TRUE(Open("Good.mp2", kMap));
    const CH2Map* map = doc->map.get();
    EXPECT_TRUE(docTemplate.NewDocument());
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(doc->map.get(), map);
    EXPECT_EQ(doc->GetTitle(), "Без названия");
    ExpectNothingToDraw();
    ASSERT_TRUE(Open("Other.mp2", kMap));
    EXPECT_TRUE(doc->readyToDraw);
}

} // namespace
