#pragma once

#include "framework/DocumentView.h"
#include "framework/FailureReporter.h"
#include "framework/SingleDocTemplate.h"

class CH2Map;
class CVelmoraDoc;
class QTextStream;

// Reads maps for the command line through the same document and opening
// machinery as the window, writing every failure to `errors`.
class HeadlessSession : private FailureReporter, private DocumentView {
public:
    explicit HeadlessSession(QTextStream& errors);

    // The map of the file at `path` if the file holds one; otherwise null,
    // after saying why.
    const CH2Map* OpenMap(const QString& path);

private:
    void ReportFailure(const QString& path, const QString& message) override;
    // Takes a newly read map as the one to work on, like the window's view.
    void OnInitialUpdate() override;

    QTextStream& errors_;
    CVelmoraDoc* document_;
    CSingleDocTemplate template_;
};
