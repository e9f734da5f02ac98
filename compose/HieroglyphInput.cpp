// Hieroglyphs in the notation box become codes as soon as they arrive.
#include "compose/HieroglyphInput.h"

#include <QLineEdit>

#include "glyphs/UnicodeText.h"
#include "ui/UnicodeSupport.h"

namespace glyphora {
namespace {

QString QtText(const std::u32string& points) {
    return QString::fromUcs4(points.data(), static_cast<qsizetype>(points.size()));
}

std::u32string WithoutHieroglyphs(const std::u32string& text) {
    std::u32string kept;
    for (const char32_t c : text)
        if (!HoldsHieroglyphs(std::u32string_view(&c, 1)))
            kept += c;
    return kept;
}

void ReplaceHieroglyphs(QLineEdit* box, const std::string& appFolder, Prompter& prompt) {
    const QString text = box->text();
    const std::u32string points = CodePointsOf(text);
    if (!HoldsHieroglyphs(points))
        return;
    std::u32string notation;
    if (const UnicodeTables* tables = UnicodeTablesOf(appFolder, &prompt)) {
        HieroglyphReading reading = NotationOfHieroglyphs(points, *tables);
        if (!reading.unknown.empty()) {
            std::string names;
            for (const char32_t c : reading.unknown)
                names += (names.empty() ? "" : ", ") + CodePointName(c);
            prompt.Message("These characters are no signs of the glyph lists and were left out: " +
                               names,
                           "Hieroglyphs", Buttons::OK, Icon::Exclamation);
        }
        notation = std::move(reading.notation);
    } else {
        notation = WithoutHieroglyphs(points);
    }
    // The cursor keeps its distance from the end, where the text after it stands unchanged.
    const qsizetype fromEnd = text.size() - box->cursorPosition();
    const QString replaced = QtText(notation);
    box->setText(replaced);
    box->setCursorPosition(static_cast<int>(std::max<qsizetype>(0, replaced.size() - fromEnd)));
}

} // namespace

void AcceptHieroglyphs(QLineEdit* box, const std::string& appFolder, Prompter& prompt) {
    QObject::connect(box, &QLineEdit::textChanged, box,
                     [box, appFolder, &prompt] { ReplaceHieroglyphs(box, appFolder, prompt); });
}

} // namespace glyphora
