/*
 * Supplies the user-facing texts of the document code: a bad file format, a failed open, a path
 * that is not a regular file, and the name of an untitled document. Each is looked up through Qt's
 * translator under the FrameworkStrings context on every call.
 */
#pragma once

#include <QCoreApplication>
#include <QString>

// The document machinery's own texts.
namespace FrameworkStrings {
inline QString BadFileFormat()
{
    return QCoreApplication::translate("FrameworkStrings", "Непредусмотренный формат файла.");
}
inline QString OpenFailed() { return QCoreApplication::translate("FrameworkStrings", "Не удалось открыть документ."); }
inline QString NotARegularFile() { return QCoreApplication::translate("FrameworkStrings", "Это не обычный файл."); }
inline QString Untitled() { return QCoreApplication::translate("FrameworkStrings", "Без названия"); }
} // namespace FrameworkStrings
