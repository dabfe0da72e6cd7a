/*
 * Switches the application's language: the default locale, the program's translator and Qt's own
 * translator. It also remembers the language for TextLocale. Install removes both translators
 * before loading, so repeated calls replace the earlier language rather than stack on it.
 */
#include "core/platform/Translations.h"

#include "core/platform/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

namespace {

// Only Install changes this value, and it stays Russian unless the English file loads.
Language installedLanguage = Language::Russian;

QLocale LocaleOf(Language language)
{
    return language == Language::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                         : QLocale(QLocale::Russian, QLocale::Russia);
}

} // namespace

QLocale TextLocale() { return LocaleOf(installedLanguage); }

std::optional<Language> LanguageFromCode(QStringView code)
{
    if (code.compare(u"ru", Qt::CaseInsensitive) == 0)
        return Language::Russian;
    if (code.compare(u"en", Qt::CaseInsensitive) == 0)
        return Language::English;
    return std::nullopt;
}

QString LanguageCode(Language language)
{
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("ru");
}

QString ProgramLanguage::Install(Language language)
{
    // Removing a translator that is not installed does nothing, so the first call needs no special
    // case.
    QCoreApplication::removeTranslator(&own_);
    QCoreApplication::removeTranslator(&qt_);
    if (language == Language::English) {
        const QString file = QDir(DataFolder()).filePath(QStringLiteral("velmora_en.qm"));
        if (own_.load(file)) {
            // Qt's own texts are English without a translation of theirs.
            installedLanguage = Language::English;
            QLocale::setDefault(LocaleOf(installedLanguage));
            QCoreApplication::installTranslator(&own_);
            return {};
        }
        // Falls back fully to Russian before the message is made, so the message is translated
        // with nothing installed and comes out in Russian.
        Install(Language::Russian);
        return QCoreApplication::translate("ProgramLanguage",
                                           "Не найден английский перевод %1: тексты программы остаются русскими.")
            .arg(QDir::toNativeSeparators(file));
    }
    installedLanguage = Language::Russian;
    QLocale::setDefault(LocaleOf(installedLanguage));
    // Looks up Qt's own translation for the Russian default just set. If no file is found, Qt's
    // texts stay untranslated and no error is returned.
    if (qt_.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);
    return {};
}
