#pragma once

#include <QString>

#include <exception>

// The failures that reading a document can raise. They unwind to the document
// machinery, which turns each into one message for the user (see
// CSingleDocTemplate); nothing below it catches them.

class CArchiveException : public std::exception {
public:
    enum class Cause {
        EndOfFile, // the data ended before a read could be met
        BadFormat, // the data contradicts itself
    };

    explicit CArchiveException(Cause cause) : cause_(cause) {}

    Cause cause() const { return cause_; }
    const char* what() const noexcept override;

private:
    Cause cause_;
};

class CMemoryException : public std::exception {
public:
    const char* what() const noexcept override { return "out of memory"; }
};

class CInvalidArgException : public std::exception {
public:
    const char* what() const noexcept override { return "invalid argument"; }
};

// An input error of a file: it could not be opened, or reading it failed.
class CFileException : public std::exception {
public:
    explicit CFileException(QString reason);

    // What went wrong, in the system's words: the text shown to the user.
    const QString& reason() const { return reason_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString reason_;
    QByteArray utf8_;
};

// A read that the program itself declines to finish, such as a map too large
// for what the command line asked of it. Its reason is the message shown.
class ReadRefusedException : public std::exception {
public:
    explicit ReadRefusedException(QString reason);

    const QString& reason() const { return reason_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString reason_;
    QByteArray utf8_;
};
