#pragma once

#include <memory>

class BusyIndicator;
class CDocument;
class DocumentView;
class FailureReporter;
class QString;

// The one document of a single-document program, and the ways of replacing
// its contents: reading a file or starting anew. After either succeeds the
// view lays the document out.
class CSingleDocTemplate {
public:
    CSingleDocTemplate(std::unique_ptr<CDocument> document, FailureReporter& reporter);
    ~CSingleDocTemplate();

    CDocument& Document() const { return *document_; }
    void SetView(DocumentView* view) { view_ = view; }
    void SetBusyIndicator(BusyIndicator* busy) { busy_ = busy; }

    // Reads the file at `path` into the document, unless it is the file already
    // open, which is not read again. A read that fails after the old contents
    // were given up leaves a new, untitled document. Returns whether the
    // document now holds the file.
    bool OpenDocumentFile(const QString& path);

    // Reads the file at `path` beside the document's contents, which stay
    // shown unless the read succeeds: then the file's contents replace them.
    // Nothing is reported: on a failure `failure` says why.
    bool ReplaceDocumentFile(const QString& path, QString& failure);

    // Reads the document's file again, as it is on disk now, as
    // ReplaceDocumentFile does. False, doing nothing, for a document without
    // a file.
    bool ReloadDocument(QString& failure);

    // Empties the document.
    bool NewDocument();

private:
    bool IsOpen(const QString& path) const;
    bool ReadDocumentFile(const QString& path);
    void UpdateView();

    std::unique_ptr<CDocument> document_;
    FailureReporter& reporter_;
    DocumentView* view_ = nullptr;
    BusyIndicator* busy_ = nullptr;
};
