// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "translation.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

#include <algorithm>
#include <iterator>
#include <string_view>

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

// The words of Qt's own dialogs and controls from Qt's catalogue, and only
// those: the catalogue also words the system's reasons ("No such file or
// directory"), which the program's messages carry in their English sentence
// ("Cannot create file ... <reason>"), the same in either language.
class DialogTranslator final : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override
    {
        static constexpr std::string_view kContexts[] = {
            "QPlatformTheme",
            "QDialogButtonBox",
            "QMessageBox",
            "QFileDialog",
            "QFileSystemModel",
            "QDialog",
            "QPrintDialog",
            "QPrintWidget",
            "QPrintPropertiesWidget",
            "QPrintPropertiesDialog",
            "QPrintSettingsOutput",
            "QPageSetupWidget",
            "QCupsJobWidget",
            "QPrintPreviewDialog",
            "QPageSize",
            "QLineEdit",
            "QWidgetTextControl",
            "QComboBox",
            "QShortcut",
        };
        const std::string_view name = context ? context : "";
        if (std::find(std::begin(kContexts), std::end(kContexts), name) == std::end(kContexts))
            return {};
        return QTranslator::translate(context, sourceText, disambiguation, n);
    }
};

// Qt's own words (the file dialogs' "Save As" and "Open", the standard
// buttons, the print dialog) in Bulgarian, from the catalogues Qt ships with
// the system (Debian's qt6-translations-l10n). The toolkit's sources are
// English, so the English window needs none. Without the catalogue the
// toolkit's words stay English and the window works as before.
void applyToolkitLanguage(Language language)
{
    static DialogTranslator bulgarian;
    static bool installed = false;
    if (language == Language::Bulgarian) {
        if (bulgarian.isEmpty())
            (void)bulgarian.load(QStringLiteral("qtbase_bg"),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        if (!installed && !bulgarian.isEmpty())
            installed = QCoreApplication::installTranslator(&bulgarian);
    } else if (installed) {
        QCoreApplication::removeTranslator(&bulgarian);
        installed = false;
    }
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
    applyToolkitLanguage(language);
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

} // namespace slabpunch::app
