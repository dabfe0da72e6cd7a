#pragma once

#include <QString>

// Where the document machinery reports a failure to the user: a message box
// in the window, standard error on the command line. `message` is the
// machinery's text for the failure; `path` is the file it concerns.
class FailureReporter {
public:
    virtual ~FailureReporter() = default;
    virtual void ReportFailure(const QString& path, const QString& message) = 0;
};
