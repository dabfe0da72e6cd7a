// File names that are not UTF-8: carried without loss, opened, and shown as
// the desktop shows them, never as another file's name.

#include "MapFixtures.h"
#include "TestFiles.h"

#include "core/document/DocumentView.h"
#include "core/document/FailureReporter.h"
#include "core/document/SingleDocTemplate.h"
#include "core/document/VelmoraDoc.h"
#include "core/platform/FilePaths.h"

#include <QDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

// "Карта" in each of the encodings old collections use.
const QByteArray kCp1251Name("\xCA\xE0\xF0\xF2\xE0.mp2");
const QByteArray kCp866Name("\x8A\xA0\xE0\xE2\xA0.mp2");

TEST(FilePaths, EveryByteStringSurvivesTheRoundTrip)
{
    const QByteArray cases[] = {
        "/maps/Plain.mp2",
        "/maps/\xD0\x9A\xD0\xB0\xD1\x80\xD1\x82\xD0\xB0.mp2", // valid UTF-8 Cyrillic
        "/maps/" + kCp1251Name,
        "/maps/" + kCp866Name,
        "/maps/\xF0\x9F\x97\xBA.mp2", // a four-byte character
        "/maps/\x80\xBF.mp2",         // stray continuation bytes
        "/maps/\xE2\x82.mp2",         // a sequence cut short
        "/maps/\xC0\xAF.mp2",         // an overlong "/"
        "/maps/\xED\xA0\x80.mp2",     // an encoded surrogate
        "/maps/\xF4\x90\x80\x80.mp2", // beyond U+10FFFF
    };
    for (const QByteArray& bytes : cases) {
        const QString path = PathFromNative(bytes);
        EXPECT_EQ(PathToNative(path), bytes) << bytes.toHex().toStdString();
        EXPECT_EQ(HasForeignBytes(path), QString::fromUtf8(bytes).toUtf8() != bytes) << bytes.toHex().toStdString();
    }
}

// Each byte that is not part of valid UTF-8 shows as U+FFFD, as file
// managers show it: a name in an old code page never reads as the UTF-8
// name beside it.
TEST(FilePaths, ForeignBytesAreShownAsTheDesktopShowsThem)
{
    const QString unknown(5, QChar::ReplacementCharacter);
    const struct {
        QByteArray bytes;
        QString shown;
    } cases[] = {
        {"/maps/" + kCp1251Name, "/maps/" + unknown + ".mp2"},
        {"/maps/" + kCp866Name, "/maps/" + unknown + ".mp2"},
        {"/maps/\xD0\x9A\xD0\xB0\xD1\x80\xD1\x82\xD0\xB0.mp2", "/maps/Карта.mp2"},
        {"/\xCA\xE0/\xD0\x9A\xE0\xF0\xF1\x82\xD0\xB0.mp2", QString("/") + QString(2, QChar::ReplacementCharacter) + "/К"
                                                               + QString(4, QChar::ReplacementCharacter) + "а.mp2"},
        {"/maps/\xF0\x9F\x97\xBA.mp2", QString::fromUtf8("/maps/\xF0\x9F\x97\xBA.mp2")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DisplayPath(PathFromNative(c.bytes)), c.shown) << c.bytes.toHex().toStdString();
}

TEST(FilePaths, IdentityFollowsLinksWhileTheFileExistsAndIsItsCleanPathAfter)
{
    TestFiles files;
    const QString map = files.Write("Map.mp2", "x");
    ASSERT_EQ(::symlink(PathToNative(map).constData(), PathToNative(files.Path("Link.mp2")).constData()), 0);
    EXPECT_EQ(FileIdentity(files.Path("Link.mp2")), FileIdentity(map));
    EXPECT_EQ(FileIdentity(files.Path("sub/../Map.mp2")), FileIdentity(map));
    QFile::remove(map);
    EXPECT_EQ(FileIdentity(files.Path("sub/../Map.mp2")), QDir::cleanPath(map));
}

// Reads maps through the document machinery, as the window and the command
// line do.
class ForeignNames : public ::testing::Test, public FailureReporter, public DocumentView {
protected:
    ForeignNames() { docTemplate.SetView(this); }
    // Qt cannot remove what it cannot name, so the files go first.
    ~ForeignNames() override
    {
        for (const QByteArray& path : written_)
            ::unlink(path.constData());
    }
    void ReportFailure(const QString&, const QString& message) override { failures += message; }
    void OnInitialUpdate() override { ++updates; }

    // Writes `bytes` under the name `name`, given as the system's bytes.
    QString WriteNative(const QByteArray& name, const QByteArray& bytes) const
    {
        const QByteArray path = PathToNative(files.Path(QString())) + "/" + name;
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(::write(fd, bytes.constData(), bytes.size()), bytes.size());
        ::close(fd);
        written_ += path;
        return PathFromNative(path);
    }

    TestFiles files;
    CVelmoraDoc* doc = new CVelmoraDoc;
    CSingleDocTemplate docTemplate{std::unique_ptr<CDocument>(doc), *this};
    QStringList failures;
    int updates = 0;

private:
    mutable QList<QByteArray> written_;
};

TEST_F(ForeignNames, MapsNamedInOldCodePagesOpen)
{
    const QByteArray map = EncodeMapFile(3, 2, GenerateTerrain(3, 2, 1));
    for (const QByteArray& name : {kCp1251Name, kCp866Name}) {
        const QString path = WriteNative(name, map);
        EXPECT_TRUE(docTemplate.OpenDocumentFile(path)) << failures.join(' ').toStdString();
        EXPECT_EQ(PathToNative(doc->GetPathName()), PathToNative(path));
        EXPECT_EQ(DisplayPath(doc->GetTitle()), QString(5, QChar::ReplacementCharacter) + ".mp2");
    }
}

TEST_F(ForeignNames, TheFileDialogsLossyNameLeadsBackToTheFile)
{
    const QString path = WriteNative(kCp1251Name, "x");
    const QString lossy = QString::fromUtf8(PathToNative(path)); // what Qt's dialog returns
    ASSERT_NE(lossy, path);
    EXPECT_EQ(PathToNative(ResolveLossyPath(lossy)), PathToNative(path));
    EXPECT_EQ(ResolveLossyPath(files.Path("Plain.mp2")), files.Path("Plain.mp2"));
}

TEST_F(ForeignNames, TheOpenMapIsNotReadAgainAfterItsFileHasGone)
{
    const QString path = WriteNative("Gone.mp2", EncodeMapFile(3, 2, GenerateTerrain(3, 2, 1)));
    ASSERT_TRUE(docTemplate.OpenDocumentFile(path));
    ASSERT_TRUE(QFile::remove(path));
    const int updatesBefore = updates;
    for (const QString& again : {path, files.Path("x/../Gone.mp2")}) {
        EXPECT_TRUE(docTemplate.OpenDocumentFile(again));
        EXPECT_TRUE(failures.isEmpty());
        EXPECT_EQ(updates, updatesBefore);
        EXPECT_EQ(doc->GetTitle(), "Gone.mp2");
    }
}

} // namespace
