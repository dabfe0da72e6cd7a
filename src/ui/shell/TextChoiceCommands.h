#pragma once

#include "core/platform/Translations.h"

#include <functional>

class CommandTable;
class QSettings;

// The language of the program's texts and the code page of the maps' texts,
// as the user chose them in the map menu, kept in the settings' "Texts"
// group (Russian and CP1251 when nothing is kept).
Language SavedLanguage(const QSettings& settings);
MapTextEncoding SavedMapTexts(const QSettings& settings);

// The commands that choose them: "Русский" and "English" (33040, 33041) keep
// the language for the next start, since every text shown is already made,
// and say so through `tell`; the code pages (33042 to 33044) apply at once,
// and `mapTextsChanged` reads again what was read in the old one.
void BindTextChoiceCommands(CommandTable& commands, QSettings& settings, Language shown,
                            std::function<void(const QString&)> tell, std::function<void()> mapTextsChanged);
