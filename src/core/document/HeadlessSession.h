#pragma once

#include "core/document/DocumentView.h"
#include "core/document/FailureReporter.h"
#include "core/document/SingleDocTemplate.h"

#include <QString>

#include <cstdint>
#include <functional>

class CH2Map;
class CVelmoraDoc;
class QTextStream;

// Reads maps for the command line through the same document and opening
// machinery as the window, writing every failure to `errors`.
class HeadlessSession : private FailureReporter, private DocumentView {
public:
    // Every failure is told to `errors` as a FileFailureLine.
    explicit HeadlessSession(QTextStream& errors);
    // Every failure is handed to `failed`, for a command that reports it in
    // its own output.
    using FailureSink = std::function<void(const QString& path, const QString& message)>;
    explicit HeadlessSession(FailureSink failed);

    // Answers, from a map's width and height, why the map is refused: empty
    // when it is not.
    using SizeCheck = std::function<QString(std::int32_t width, std::int32_t height)>;

    // The map of the file at `path` if the file holds one; otherwise null,
    // after saying why. `sizeCheck`, if given, is asked once the map's header
    // is read: a map it refuses is given up before its grid is read.
    const CH2Map* OpenMap(const QString& path, const SizeCheck& sizeCheck = {});

private:
    void ReportFailure(const QString& path, const QString& message) override;
    // Takes a newly read map as the one to work on, like the window's view.
    void OnInitialUpdate() override;

    FailureSink failed_;
    CVelmoraDoc* document_;
    CSingleDocTemplate template_;
};
