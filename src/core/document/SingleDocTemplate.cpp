#include "core/document/SingleDocTemplate.h"

#include "core/document/Document.h"
#include "core/document/DocumentView.h"
#include "core/platform/FilePaths.h"

CSingleDocTemplate::CSingleDocTemplate(std::unique_ptr<CDocument> document, FailureReporter& reporter)
    : document_(std::move(document)), reporter_(reporter)
{}

CSingleDocTemplate::~CSingleDocTemplate() = default;

bool CSingleDocTemplate::OpenDocumentFile(const QString& path) { return IsOpen(path) || ReadDocumentFile(path); }

bool CSingleDocTemplate::ReplaceDocumentFile(const QString& path, QString& failure)
{
    if (!document_->OnReplaceDocument(path, failure, busy_))
        return false;
    UpdateView();
    return true;
}

bool CSingleDocTemplate::ReloadDocument(QString& failure)
{
    const QString path = document_->GetPathName();
    return !path.isEmpty() && ReplaceDocumentFile(path, failure);
}

bool CSingleDocTemplate::ReadDocumentFile(const QString& path)
{
    if (!document_->OnOpenDocument(path, reporter_, busy_)) {
        // The mark is still up only when the old contents were already gone;
        // the view must then stop showing them at once.
        if (document_->IsModified())
            NewDocument();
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
    // A file that has gone since it was read is still the one open under its
    // name: it is not read again.
    const QString open = document_->GetPathName();
    return !open.isEmpty() && FileIdentity(path) == FileIdentity(open);
}

void CSingleDocTemplate::UpdateView()
{
    if (view_)
        view_->OnInitialUpdate();
}
