// The generated "Transliteration" font: its names, and the letters it draws as Egyptological
// signs.
#include <QFontDatabase>
#include <QPainterPath>
#include <QRawFont>
#include <QRegularExpression>
#include <QtEndian>

#include <gtest/gtest.h>

#include "glyphs/UnicodeText.h"
#include "tests/assets/GeneratedData.h"

namespace glyphora {
namespace {

const QString kFontPath =
    QString::fromStdString(testing::kAppFolder + "/Fonts/Transliteration.ttf");
const QString kLettersPath =
    QString::fromStdString(testing::kAppFolder + "/Fonts/TransliterationLetters.ttf");

quint32 GlyphOf(const QRawFont& font, QChar c) {
    const QList<quint32> glyphs = font.glyphIndexesForString(QString(c));
    return glyphs.size() == 1 ? glyphs[0] : 0;
}

struct NameRecord {
    int nameId;
    QString text;
};

// The Windows-platform records of the font's 'name' table.
QList<NameRecord> NameRecords(const QRawFont& font) {
    const QByteArray table = font.fontTable("name");
    const auto* data = reinterpret_cast<const uchar*>(table.constData());
    QList<NameRecord> records;
    if (table.size() < 6)
        return records;
    const int count = qFromBigEndian<quint16>(data + 2);
    const int strings = qFromBigEndian<quint16>(data + 4);
    for (int i = 0; i < count && 6 + 12 * (i + 1) <= table.size(); ++i) {
        const uchar* record = data + 6 + 12 * i;
        if (qFromBigEndian<quint16>(record) != 3)
            continue;
        const int length = qFromBigEndian<quint16>(record + 8);
        const int offset = strings + qFromBigEndian<quint16>(record + 10);
        if (offset + length > table.size())
            continue;
        QString text;
        for (int k = 0; k + 1 < length; k += 2)
            text += QChar(qFromBigEndian<quint16>(data + offset + k));
        records.push_back({qFromBigEndian<quint16>(record + 6), text});
    }
    return records;
}

TEST(TransliterationFont, LoadsAsTheTransliterationFamily) {
    const int id = QFontDatabase::addApplicationFont(kFontPath);
    ASSERT_GE(id, 0);
    EXPECT_EQ(QFontDatabase::applicationFontFamilies(id), QStringList{"Transliteration"});
    const QRawFont font(kFontPath, 40);
    EXPECT_EQ(font.familyName(), "Transliteration");
    EXPECT_EQ(font.styleName(), "Regular");
}

TEST(TransliterationFont, KeepsNoReservedNameOutsideTheLicenceRecords) {
    const QRawFont font(kFontPath, 40);
    const QList<NameRecord> records = NameRecords(font);
    ASSERT_FALSE(records.isEmpty());
    const QRegularExpression reserved("gentium|\\bsil\\b",
                                      QRegularExpression::CaseInsensitiveOption);
    bool licenceKept = false;
    for (const NameRecord& record : records) {
        if (record.nameId == 0 || record.nameId == 13 || record.nameId == 14) {
            licenceKept |= record.nameId == 13 && record.text.contains("Open Font License");
            continue;
        }
        EXPECT_FALSE(reserved.match(record.text).hasMatch())
            << "name " << record.nameId << ": " << record.text.toStdString();
        if (record.nameId == 1 || record.nameId == 4) {
            EXPECT_EQ(record.text, "Transliteration");
        }
    }
    EXPECT_TRUE(licenceKept);
}

TEST(TransliterationFont, DrawsTheLettersAsEgyptologicalSigns) {
    const QRawFont font(kFontPath, 40);
    const struct {
        char letter;
        char16_t sign;
    } signs[] = {{'A', u'\uA723'}, {'a', u'\uA725'}, {'H', u'\u1E25'},
                 {'x', u'\u1E2B'}, {'X', u'\u1E96'}, {'S', u'\u0161'},
                 {'q', u'\u1E33'}, {'T', u'\u1E6F'}, {'D', u'\u1E0F'}};
    for (const auto& s : signs) {
        EXPECT_NE(GlyphOf(font, QChar(s.sign)), 0u) << s.letter;
        EXPECT_EQ(GlyphOf(font, QChar(s.letter)), GlyphOf(font, QChar(s.sign))) << s.letter;
    }
}

TEST(TransliterationFont, DrawsYodAsAnIWithAHalfRingAbove) {
    const QRawFont font(kFontPath, 40);
    const quint32 yod = GlyphOf(font, 'i');
    const quint32 dotless = GlyphOf(font, QChar(u'\u0131'));
    ASSERT_NE(yod, 0u);
    EXPECT_NE(yod, dotless);
    const QRectF yodBounds = font.pathForGlyph(yod).boundingRect();
    const QRectF stemBounds = font.pathForGlyph(dotless).boundingRect();
    EXPECT_EQ(yodBounds.bottom(), stemBounds.bottom());
    EXPECT_LT(yodBounds.top(), stemBounds.top() - stemBounds.height() * 0.2);
}

TEST(TransliterationFont, DrawsTheOtherLettersDigitsAndTypewriterSigns) {
    const QRawFont font(kFontPath, 40);
    for (const char c : std::string("yjwbpfmnrhzskgtdo0123456789?/.,=")) {
        const quint32 glyph = GlyphOf(font, QChar(c));
        ASSERT_NE(glyph, 0u) << c;
        EXPECT_FALSE(font.pathForGlyph(glyph).isEmpty()) << c;
    }
}

// What the user sees in the font is what Copy as Unicode transliteration gives, but for the yod:
// the font draws an i with a half ring, which Unicode has only as a rarely drawn letter.
TEST(TransliterationFont, ShowsEachLetterAsTheUnicodeLetterItIsCopiedAs) {
    UnicodeTables tables;
    std::string error;
    ASSERT_TRUE(LoadUnicodeTables(tables, testing::kAppFolder, error)) << error;
    const QRawFont font(kFontPath, 40);
    for (const char letter : testing::kClassicLetters) {
        if (letter == 'i')
            continue;
        const std::u32string unicode =
            DecodeUtf8(tables.Letter(static_cast<unsigned char>(letter)));
        ASSERT_EQ(unicode.size(), 1u) << letter;
        const QString shown = QString::fromUcs4(unicode.data(), 1);
        ASSERT_EQ(shown.size(), 1) << letter;
        EXPECT_EQ(GlyphOf(font, QChar(letter)), GlyphOf(font, shown[0])) << letter;
    }
}

// The printing twin: every letter at its own code point only, so that a PDF's text reads back
// the letters drawn; the yod of the screen font at U+A7BD.
TEST(TransliterationLettersFont, DrawsEachLetterAtItsUnicodeCodePointOnly) {
    const int id = QFontDatabase::addApplicationFont(kLettersPath);
    ASSERT_GE(id, 0);
    EXPECT_EQ(QFontDatabase::applicationFontFamilies(id), QStringList{"Transliteration Letters"});
    const QRawFont letters(kLettersPath, 40);
    const QRawFont screen(kFontPath, 40);
    for (const char c : std::string("AaHxXSqTD")) {
        const quint32 sign = GlyphOf(screen, QChar(c)); // the Egyptological letter c stands for
        EXPECT_NE(GlyphOf(letters, QChar(c)), 0u) << c;
        EXPECT_NE(letters.pathForGlyph(GlyphOf(letters, QChar(c))), screen.pathForGlyph(sign))
            << c << " is drawn as itself";
    }
    const quint32 yod = GlyphOf(letters, QChar(u'\uA7BD'));
    ASSERT_NE(yod, 0u);
    EXPECT_EQ(letters.pathForGlyph(yod), screen.pathForGlyph(GlyphOf(screen, 'i')));
}

} // namespace
} // namespace glyphora
