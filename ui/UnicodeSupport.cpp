// The tables kept per program folder, and the conversions to and from Qt texts.
#include "ui/UnicodeSupport.h"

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

QString SignToolTip(const UnicodeTables* tables, const std::string& code) {
    if (!tables)
        return {};
    const QString shownCode = ToQt(code).toHtmlEscaped();
    const UnicodeSign* sign = tables->SignOfCode(code);
    if (!sign)
        return QStringLiteral("<nobr><b>%1</b>: no Unicode code point</nobr>").arg(shownCode);
    // The first line is kept whole; the notes wrap to its width.
    QString tip = QStringLiteral("<nobr><b>%1</b> %2 %3</nobr>")
                      .arg(shownCode, FromUtf8(CodePointName(sign->point)),
                           FromUtf8(sign->name).toHtmlEscaped());
    if (!sign->notes.empty())
        tip += QStringLiteral("<br>") + FromUtf8(sign->notes).toHtmlEscaped();
    return tip;
}

} // namespace glyphora
