#pragma once

#include <QString>

class BusyIndicator;
class CArchive;
class FailureReporter;

// The base of a document that is read from a file: its path and title, its
// modified mark, and the reading of a file into it with every failure turned
// into one message for the user.
class CDocument {
public:
    CDocument();
    virtual ~CDocument() = default;

    // Empties the document: DeleteContents, no path, not modified.
    virtual bool OnNewDocument();

    // Reads the file at `path` through Serialize. A file that cannot be opened
    // leaves the document as it was. Otherwise the contents are deleted and
    // the document stays marked modified until the read succeeds; a failed
    // read deletes the contents again. Every failure is reported to
    // `reporter`, after `busy` (if any) has shown the wait for the read;
    // the result says whether the read succeeded.
    bool OnOpenDocument(const QString& path, FailureReporter& reporter, BusyIndicator* busy = nullptr);

    // Reads the file at `path` beside the current contents, which stay as
    // they are until the read has succeeded; then the contents read replace
    // them, the path becomes the document's and the mark is cleared. On a
    // failure the document is untouched and `failure` says why. Reports
    // nothing: the caller decides how the failure is told.
    bool OnReplaceDocument(const QString& path, QString& failure, BusyIndicator* busy = nullptr);

    virtual void DeleteContents() {}
    virtual void Serialize(CArchive& ar) = 0;

    // The reading beside the contents of OnReplaceDocument: StageContents
    // reads into a place of its own, throwing on a failure as Serialize does,
    // and also when the file holds nothing to show; then exactly one of the
    // other two follows.
    virtual void StageContents(CArchive& ar) = 0;
    virtual void CommitStagedContents() = 0;
    virtual void DiscardStagedContents() = 0;

    bool IsModified() const { return modified_; }
    void SetModifiedFlag(bool modified) { modified_ = modified; }

    // The absolute path of the file read last, empty for a new document.
    const QString& GetPathName() const { return pathName_; }
    void SetPathName(const QString& path);
    // The file name of the path, or the untitled name for a new document.
    const QString& GetTitle() const { return title_; }

private:
    QString pathName_;
    QString title_;
    bool modified_ = false;
};
