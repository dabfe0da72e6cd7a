/*
 * Gives each exception its text; reasons are also kept as UTF-8 so what() can return a pointer
 * that lives as long as the exception.
 */
#include "core/platform/Exceptions.h"

const char* CArchiveException::what() const noexcept
{
    return cause_ == Cause::EndOfFile ? "unexpected end of file" : "bad file format";
}

CFileException::CFileException(QString reason) : reason_(std::move(reason)), utf8_(reason_.toUtf8()) {}

ReadRefusedException::ReadRefusedException(QString reason) : reason_(std::move(reason)), utf8_(reason_.toUtf8()) {}
