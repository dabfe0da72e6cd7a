#pragma once

#include "core/platform/LegacyText.h"

#include <QLocale>
#include <QString>
#include <QStringView>
#include <QTranslator>

#include <optional>

// The program's texts are written in Russian; English is a translation the
// user chooses (never the system's locale).
enum class Language { Russian, English };

// "ru" and "en", as the command line and the settings write them (any
// letter case).
std::optional<Language> LanguageFromCode(QStringView code);
QString LanguageCode(Language language);

// The language and the maps' code page asked for on the command line, for
// this run; what is unset is the saved choice (the window) or the default.
struct TextChoices {
    std::optional<Language> language;
    std::optional<MapTextEncoding> mapTexts;
};

// The locale numbers in the program's texts are written in: the language
// installed last (Russian until one is).
QLocale TextLocale();

// Makes a language the program's, in place of the one it installed before
// if any, for the rest of its run: the default
// locale, the program's own texts and Qt's (dialog buttons, file-dialog
// questions, ...). Used by the window and the command line alike, before
// they show a text: texts read earlier stay in the language they had.
class ProgramLanguage {
public:
    // Returns what went wrong, or an empty text: English whose translation
    // file is missing keeps every text Russian.
    QString Install(Language language);

private:
    QTranslator own_;
    QTranslator qt_;
};
