#pragma once

#include <QString>

// The document machinery's own texts.
namespace FrameworkStrings {
inline QString BadFileFormat() { return QStringLiteral("Непредусмотренный формат файла."); }
inline QString OpenFailed() { return QStringLiteral("Не удалось открыть документ."); }
inline QString NotARegularFile() { return QStringLiteral("Это не обычный файл."); }
inline QString Untitled() { return QStringLiteral("Без названия"); }
} // namespace FrameworkStrings
