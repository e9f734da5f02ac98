// The tables kept per program folder, and the conversions to and from Qt texts.
#include "ui/UnicodeSupport.h"

#include <QCoreApplication>
#include <QList>
#include <map>
#include <memory>

#include "glyphs/UnicodeText.h"
#include "ui/Latin1.h"

namespace glyphora {

const UnicodeTables* UnicodeTablesOf(const std::string& appFolder, Prompter* prompt) {
    // The tables are constant data of the program folder, like its pictures: read once.
    static std::map<std::string, std::unique_ptr<UnicodeTables>> loaded;
    if (const auto found = loaded.find(appFolder); found != loaded.end())
        return found->second.get();
    auto tables = std::make_unique<UnicodeTables>();
    std::string error;
    if (!LoadUnicodeTables(*tables, appFolder, error)) {
        if (prompt)
            prompt->Message(error + "\nHieroglyphs and letters cannot be turned into Unicode.",
                            "Unicode Tables", Buttons::OK, Icon::Exclamation);
        return nullptr;
    }
    return loaded.emplace(appFolder, std::move(tables)).first->second.get();
}

std::u32string CodePointsOf(const QString& text) {
    const QList<uint> points = text.toUcs4();
    return std::u32string(points.begin(), points.end());
}

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("SignText", text);
}

// Values in Egyptological letters and, where they differ, as they are typed: "ꜥnḫ (anx)".
QString ValueList(const std::vector<std::string>& values, const UnicodeTables* tables) {
    QStringList shown;
    for (const std::string& value : values) {
        const QString typed = ToQt(value).toHtmlEscaped();
        if (!tables) {
            shown << typed;
            continue;
        }
        const QString letters =
            FromUtf8(UnicodeTransliteration(value, *tables, YodLetter::IWithHookAbove))
                .toHtmlEscaped();
        shown << (letters == typed ? letters : letters + " (" + typed + ")");
    }
    return shown.join(", ");
}

// The first line: the code, the code point and the Unicode name.
QString SignHeading(const SignInformation& info) {
    const QString shownCode = ToQt(info.code).toHtmlEscaped();
    if (const UnicodeSign* sign = info.sign)
        return QStringLiteral("<b>%1</b> %2 %3")
            .arg(shownCode, FromUtf8(CodePointName(sign->point)),
                 FromUtf8(sign->name).toHtmlEscaped());
    return QStringLiteral("<b>%1</b>: %2").arg(shownCode, Tr("no Unicode code point"));
}

// The lines after the first, each begun with a line break.
QString SignDetails(const SignInformation& info, const UnicodeTables* tables) {
    const UnicodeSign* sign = info.sign;
    QString html;
    if (sign && !sign->function.empty())
        html += QStringLiteral("<br><b>%1</b>").arg(FromUtf8(sign->function).toHtmlEscaped());
    if (!info.sounds.empty())
        html += QStringLiteral("<br>") + Tr("Values: %1").arg(ValueList(info.sounds, tables));
    if (!info.classifierWords.empty())
        html += QStringLiteral("<br>") +
                Tr("Classifies words such as %1").arg(ValueList(info.classifierWords, tables));
    if (sign && !sign->description.empty())
        html += QStringLiteral("<br><i>%1</i>").arg(FromUtf8(sign->description).toHtmlEscaped());
    if (sign && !sign->notes.empty())
        html += QStringLiteral("<br>") + FromUtf8(sign->notes).toHtmlEscaped();
    return html;
}

} // namespace

QString SignHtml(const SignInformation& info, const UnicodeTables* tables) {
    return SignHeading(info) + SignDetails(info, tables);
}

// A tool tip takes the width of its first line, kept whole, and wraps the rest to it.
QString SignToolTip(const SignInformation& info, const UnicodeTables* tables) {
    if (!tables)
        return QString();
    return QStringLiteral("<nobr>") + SignHeading(info) + QStringLiteral("</nobr>") +
           SignDetails(info, tables);
}

} // namespace glyphora
