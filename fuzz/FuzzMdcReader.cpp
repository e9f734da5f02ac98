// Any bytes as MdC: the reader never fails, a refusal names a piece of the text where it
// begins, every sign is a run of letters and digits of the text (or a cartouche's end) found
// at its place, and the groups it reads are read again the same way from their own notation.
#include "fuzz/FuzzSupport.h"
#include "glyphs/MdcReader.h"
#include "glyphs/NotationToGlyphs.h"
#include "glyphs/QuadratLayout.h"

using namespace glyphora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz::AsText(data, size);
    const MdcReading reading = ReadMdc(text);
    if (reading.Refused()) {
        fuzz::Require(reading.unreadablePosition >= 1 &&
                          text.compare(reading.unreadablePosition - 1, reading.unreadable.size(),
                                       reading.unreadable) == 0,
                      "the unreadable piece is in the text where it is said to be");
        return 0;
    }
    std::vector<std::string> codes;
    std::vector<SignJoin> joins;
    for (const MdcSign& sign : reading.signs) {
        const bool end = sign.text == kCartoucheBegin || sign.text == kCartoucheEnd;
        fuzz::Require(!sign.text.empty() && sign.position >= 1 && sign.position <= text.size(),
                      "a sign has a place in the text");
        if (!end)
            fuzz::Require(text.compare(sign.position - 1, sign.text.size(), sign.text) == 0,
                          "a sign is written where it is said to be");
        codes.push_back(sign.text);
        joins.push_back(sign.join);
    }
    if (codes.empty())
        return 0;
    const std::string grouping = GroupedNotationText(QuadratsOfJoins(codes, joins));
    const MdcReading again = ReadMdc(grouping);
    std::vector<std::string> codesAgain;
    std::vector<SignJoin> joinsAgain;
    for (const MdcSign& sign : again.signs) {
        codesAgain.push_back(sign.text);
        joinsAgain.push_back(sign.join);
    }
    fuzz::Require(!again.Refused() && codesAgain == codes &&
                      GroupedNotationText(QuadratsOfJoins(codesAgain, joinsAgain)) == grouping,
                  "the groups read back from their own notation");
    return 0;
}
