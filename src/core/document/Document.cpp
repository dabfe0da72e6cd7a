/*
 * Implements how the document base reads a file, in two ways. OnOpenDocument gives up the old
 * contents before reading through Serialize, while OnReplaceDocument reads through StageContents
 * beside them and then commits or discards. Both wrap the read in the optional busy indicator and
 * pass every exception through ReadFailure, which turns it into one text and leaves it null on
 * success. SetPathName keeps the path and the title in step.
 */
#include "core/document/Document.h"

#include "core/document/BusyIndicator.h"
#include "core/document/FailureReporter.h"
#include "core/platform/Archive.h"
#include "core/platform/Exceptions.h"
#include "core/platform/FilePaths.h"
#include "core/platform/FrameworkStrings.h"
#include "core/platform/ReadOnlyFile.h"

#include <QFile>

#include <functional>

namespace {

// Runs `read` over an archive on `file`, turning every failure into the
// machinery's text for it; a null text when the read succeeded.
QString ReadFailure(QFile& file, const std::function<void(CArchive&)>& read)
{
    // Stays null, not merely empty, when nothing throws; both callers test isNull to tell success
    // from failure.
    QString failure;
    try {
        CArchive ar(&file);
        read(ar);
    } catch (const CArchiveException&) {
        failure = FrameworkStrings::BadFileFormat();
    } catch (const CFileException& e) {
        failure = e.reason();
    } catch (const ReadRefusedException& e) {
        failure = e.reason();
    } catch (const std::exception&) { // out of memory, a broken precondition
        failure = FrameworkStrings::OpenFailed();
    }
    // The archive's scope has already ended here, so it is destroyed before the file it reads from
    // is closed, on success and failure alike.
    file.close();
    return failure;
}

} // namespace

CDocument::CDocument() : title_(FrameworkStrings::Untitled()) {}

bool CDocument::OnNewDocument()
{
    DeleteContents();
    pathName_.clear();
    title_ = FrameworkStrings::Untitled();
    modified_ = false;
    return true;
}

bool CDocument::OnOpenDocument(const QString& path, FailureReporter& reporter, BusyIndicator* busy)
{
    QFile file;
    try {
        OpenRegularFileForReading(file, path);
    } catch (const CFileException& e) {
        reporter.ReportFailure(path, e.reason());
        return false;
    }

    DeleteContents();
    // Raised before the read so that a failed read leaves the mark up; ReadDocumentFile takes that
    // as the sign that the old contents are gone and starts a new document.
    SetModifiedFlag(true);
    if (busy)
        busy->BeginWait();
    const QString failure = ReadFailure(file, [this, &file](CArchive& ar) {
        // A zero-byte file skips Serialize: the open succeeds with the contents deleted and
        // nothing read.
        if (file.size() != 0)
            Serialize(ar);
    });
    if (busy)
        busy->EndWait();

    if (!failure.isNull()) {
        // Throws away whatever a partial read left behind.
        DeleteContents();
        reporter.ReportFailure(path, failure);
        return false;
    }
    SetModifiedFlag(false);
    SetPathName(path);
    return true;
}

bool CDocument::OnReplaceDocument(const QString& path, QString& failure, BusyIndicator* busy)
{
    QFile file;
    try {
        OpenRegularFileForReading(file, path);
    } catch (const CFileException& e) {
        failure = e.reason();
        return false;
    }
    if (busy)
        busy->BeginWait();
    failure = ReadFailure(file, [this](CArchive& ar) { StageContents(ar); });
    if (busy)
        busy->EndWait();
    if (!failure.isNull()) {
        DiscardStagedContents();
        return false;
    }
    CommitStagedContents();
    modified_ = false;
    SetPathName(path);
    return true;
}

void CDocument::SetPathName(const QString& path)
{
    pathName_ = AbsolutePath(path);
    // The title is the last segment of the absolute path: "/maps/a.mp2" gives "a.mp2".
    title_ = pathName_.section(u'/', -1);
}
