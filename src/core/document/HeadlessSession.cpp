/*
 * Reads maps without a window. The session reports failures for its own CSingleDocTemplate and
 * also acts as its view. OpenMap installs the size check into the document for one read and opens
 * the file through the template. It then tests readyToDraw, which OnInitialUpdate copied from
 * newMapPending once the template's read succeeded.
 */
#include "core/document/HeadlessSession.h"

#include "core/document/VelmoraDoc.h"
#include "core/map/MapGridFile.h"
#include "core/platform/Exceptions.h"
#include "core/platform/TerminalText.h"

#include <QTextStream>

HeadlessSession::HeadlessSession(QTextStream& errors)
    : HeadlessSession([&errors](const QString& path, const QString& message) {
          errors << FileFailureLine(path, message) << Qt::endl;
      })
{}

HeadlessSession::HeadlessSession(FailureSink failed)
    : failed_(std::move(failed)), document_(new CVelmoraDoc), template_(std::unique_ptr<CDocument>(document_), *this)
{
    template_.SetView(this);
}

const CH2Map* HeadlessSession::OpenMap(const QString& path, const SizeCheck& sizeCheck)
{
    if (sizeCheck) {
        // The lambda refers to sizeCheck by reference, which lives only for this call, so it is
        // cleared again right after the read.
        document_->gridCheck = [&sizeCheck](std::int32_t width, std::int32_t height) {
            if (QString refusal = sizeCheck(width, height); !refusal.isEmpty())
                throw ReadRefusedException(std::move(refusal));
        };
    }
    // A path naming the file already open is not read again, and the current map is returned.
    const bool opened = template_.OpenDocumentFile(path);
    document_->gridCheck = nullptr;
    if (!opened)
        return nullptr;
    if (!document_->readyToDraw) {
        ReportFailure(path, NoMapInFileText());
        return nullptr;
    }
    return document_->map.get();
}

void HeadlessSession::ReportFailure(const QString& path, const QString& message) { failed_(path, message); }

void HeadlessSession::OnInitialUpdate()
{
    document_->readyToDraw = document_->newMapPending;
    document_->newMapPending = false;
}
