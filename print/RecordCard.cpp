// A card from a record: the arrangement read from the enriched notation, the texts as stored.
#include "print/RecordCard.h"

#include "glyphs/EnrichedNotation.h"
#include "glyphs/UnicodeText.h"

namespace glyphora {

std::string PrintedTransliteration(std::string_view letters, const UnicodeTables* tables,
                                   YodLetter yod) {
    if (tables)
        return UnicodeTransliteration(letters, *tables, yod);
    std::string text;
    for (const char c : letters)
        AppendUtf8(text, static_cast<unsigned char>(c));
    return text;
}

PrintedWord RecordCard(const WordRecord& word, const CardPictureOf& pictureOf,
                       const UnicodeTables* tables, YodLetter yod) {
    PrintedWord card;
    card.transliteration = PrintedTransliteration(word[Transliteration], tables, yod);
    card.meaning = word[Meaning];
    card.comment = word[Comment];
    card.gardiner = word[GardinerNotation];
    GlyphSlots arrangement;
    ReadEnrichedNotation(word[EnrichedNotation], arrangement);
    const bool basic = word[Library] == "B";
    const bool left = word[Direction] == "L";
    for (const GlyphSlot& slot : arrangement.slot) {
        if (!slot.Filled())
            continue;
        CardPicture picture = pictureOf(basic, left, slot.code);
        if (picture.width > 0 && picture.height > 0)
            card.glyphs.push_back(
                {slot.left, slot.top, picture.width, picture.height, std::move(picture.picture)});
    }
    return card;
}

} // namespace glyphora
