#include "translation.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTranslator>

namespace slabpunch::app {
namespace {

constexpr auto kSettingsKey = "language";

// The user's settings of the program, shared by every version of it.
QSettings userSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("slabpunch"),
                     QStringLiteral("slabpunch"));
}

Language& applied()
{
    static Language language = Language::Bulgarian;
    return language;
}

} // namespace

Language savedLanguage()
{
    const QString code = userSettings().value(QLatin1String(kSettingsKey)).toString();
    return languageFromCode(code.toStdString()).value_or(Language::Bulgarian);
}

void saveLanguage(Language language)
{
    QSettings settings = userSettings();
    settings.setValue(QLatin1String(kSettingsKey), QString::fromLatin1(languageCode(language)));
    settings.sync();
}

void applyLanguage(Language language)
{
    // The Bulgarian texts are the sources of the translation: Bulgarian is the
    // window without a translator. The file is named explicitly, never looked
    // up by the system's locale.
    static QTranslator english;
    if (language == Language::English) {
        if (english.isEmpty() && !english.load(QStringLiteral(":/i18n/slabpunch_en.qm")))
            qWarning("the English translation is missing from the resources");
        if (applied() != Language::English)
            QCoreApplication::installTranslator(&english);
    } else if (applied() == Language::English) {
        QCoreApplication::removeTranslator(&english);
    }
    applied() = language;
}

Language currentLanguage()
{
    return applied();
}

QString picturePath(const QString& file)
{
    if (applied() == Language::English) {
        const QString english = QStringLiteral(":/pictures/en/") + file;
        if (QFile::exists(english))
            return english;
    }
    return QStringLiteral(":/pictures/") + file;
}

std::optional<Language> languageOption(const QStringList& arguments, QString* error)
{
    const QString option = QStringLiteral("--language");
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString code;
        if (arguments[i] == option) {
            if (i + 1 >= arguments.size()) {
                if (error)
                    *error = QStringLiteral("--language needs a language: en or bg");
                return std::nullopt;
            }
            code = arguments[i + 1];
        } else if (arguments[i].startsWith(option + QLatin1Char('='))) {
            code = arguments[i].mid(option.size() + 1);
        } else {
            continue;
        }
        if (const std::optional<Language> language = languageFromCode(code.toStdString()))
            return language;
        if (error)
            *error = QStringLiteral("unknown language '%1': en or bg").arg(code);
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace slabpunch::app
