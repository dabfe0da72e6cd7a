/*
 * Keeps one document and its view in step: opening a file or starting a new document goes through
 * the document, and on success the view, if one is attached, redraws from the new contents.
 */
#include "framework/SingleDocTemplate.h"

#include "framework/Document.h"
#include "framework/DocumentView.h"

#include <QFileInfo>

CSingleDocTemplate::CSingleDocTemplate(std::unique_ptr<CDocument> document, FailureReporter& reporter)
    : document_(std::move(document)), reporter_(reporter)
{}

CSingleDocTemplate::~CSingleDocTemplate() = default;

bool CSingleDocTemplate::OpenDocumentFile(const QString& path)
{
    // A path that already names the open file, after links are resolved, counts as opened without
    // reading it again.
    if (IsOpen(path))
        return true;
    if (!document_->OnOpenDocument(path, reporter_, busy_)) {
        // The mark is still up only when the old contents were already gone.
        if (document_->IsModified())
            document_->OnNewDocument();
        return false;
    }
    UpdateView();
    return true;
}

bool CSingleDocTemplate::NewDocument()
{
    if (!document_->OnNewDocument())
        return false;
    UpdateView();
    return true;
}

bool CSingleDocTemplate::IsOpen(const QString& path) const
{
    const QString open = document_->GetPathName();
    if (open.isEmpty())
        return false;
    // A missing file has an empty canonical path, so it never matches the open one.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(open).canonicalFilePath();
}

void CSingleDocTemplate::UpdateView()
{
    if (view_)
        view_->OnInitialUpdate();
}
