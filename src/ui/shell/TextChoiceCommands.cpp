/*
 * Reads the chosen program language and map-text code page from QSettings, falling back to Russian
 * and CP1251 when the stored text gives no value, and binds the menu commands that change them. A
 * language command only saves the choice and reports through tell, since it takes effect at the
 * next start. A code-page command saves the choice and, only when it differs from the one in
 * force, applies it and calls mapTextsChanged.
 */
#include "ui/shell/TextChoiceCommands.h"

#include "ResourceIds.h"
#include "ui/commands/CommandTable.h"

#include <QCoreApplication>
#include <QSettings>

namespace {

const QString kLanguageKey = QStringLiteral("Texts/Language");
const QString kMapTextsKey = QStringLiteral("Texts/MapTexts");

struct LanguageCommand {
    int command;
    Language language;
};
constexpr LanguageCommand kLanguageCommands[] = {
    {Command::LanguageRussian, Language::Russian},
    {Command::LanguageEnglish, Language::English},
};

struct MapTextsCommand {
    int command;
    MapTextEncoding encoding;
};
constexpr MapTextsCommand kMapTextsCommands[] = {
    {Command::MapTextsCp1251, MapTextEncoding::Cp1251},
    {Command::MapTextsCp1252, MapTextEncoding::Cp1252},
    {Command::MapTextsCp1250, MapTextEncoding::Cp1250},
};

QString LanguageNotice(Language chosen, Language shown)
{
    // For example, choosing English while English is shown gives the unchanged notice; choosing it
    // while Russian is shown announces English texts from the next start.
    if (chosen == shown)
        return QCoreApplication::translate("TextChoiceCommands", "Язык программы остаётся прежним.");
    return chosen == Language::English
               ? QCoreApplication::translate("TextChoiceCommands",
                                             "Тексты программы будут английскими со следующего запуска.")
               : QCoreApplication::translate("TextChoiceCommands",
                                             "Тексты программы будут русскими со следующего запуска.");
}

} // namespace

Language SavedLanguage(const QSettings& settings)
{
    return LanguageFromCode(settings.value(kLanguageKey).toString()).value_or(Language::Russian);
}

MapTextEncoding SavedMapTexts(const QSettings& settings)
{
    return MapTextEncodingFromName(settings.value(kMapTextsKey).toString()).value_or(MapTextEncoding::Cp1251);
}

void BindTextChoiceCommands(CommandTable& commands, QSettings& settings, Language shown,
                            std::function<void(const QString&)> tell, std::function<void()> mapTextsChanged)
{
    for (const LanguageCommand& entry : kLanguageCommands) {
        // settings is captured by reference and must outlive the command table's handlers.
        commands.SetHandler(entry.command, [&settings, entry, shown, tell] {
            settings.setValue(kLanguageKey, LanguageCode(entry.language));
            tell(LanguageNotice(entry.language, shown));
        });
        // Checked by the saved choice, not by shown: after choosing English in a Russian run,
        // English is checked while Russian texts stay.
        commands.SetChecked(entry.command, [&settings, entry] { return SavedLanguage(settings) == entry.language; });
    }
    for (const MapTextsCommand& entry : kMapTextsCommands) {
        commands.SetHandler(entry.command, [&settings, entry, mapTextsChanged] {
            settings.setValue(kMapTextsKey, MapTextEncodingName(entry.encoding));
            if (entry.encoding == ChosenMapTextEncoding())
                return;
            ChooseMapTextEncoding(entry.encoding);
            mapTextsChanged();
        });
        commands.SetChecked(entry.command, [entry] { return ChosenMapTextEncoding() == entry.encoding; });
    }
}
