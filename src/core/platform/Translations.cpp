#include "core/platform/Translations.h"

#include "core/platform/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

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
    if (language == Language::English) {
        const QString file = QDir(DataFolder()).filePath(QStringLiteral("velmora_en.qm"));
        if (own_.load(file)) {
            // Qt's own texts are English without a translation of theirs.
            QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
            QCoreApplication::installTranslator(&own_);
            return {};
        }
        Install(Language::Russian);
        return QCoreApplication::translate("ProgramLanguage",
                                           "Не найден английский перевод %1: тексты программы остаются русскими.")
            .arg(QDir::toNativeSeparators(file));
    }
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    if (qt_.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);
    return {};
}
