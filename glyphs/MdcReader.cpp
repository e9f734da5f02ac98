// The MdC reader: a scan of the text that knows each mark of the notation by its first
// characters, and the lookup of codes as other tools write them.
#include "glyphs/MdcReader.h"

#include <algorithm>
#include <array>

namespace glyphora {
namespace {

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsBlank(char c) {
    // The 8-bit texts hold a no-break space as 0xA0.
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\xA0';
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](char c) { return Lower(c); });
    return text;
}

// Marks that are read and then left out of the drawing: what each one is called when the
// program says it did not draw it.
struct Mark {
    std::string_view text;
    const char* approximation;
};

constexpr std::array kMarks = {
    Mark{"[[", "no editorial brackets ([[ ]], [& &], [{ }], [( )], [? ?], [' '], [\" \"])"},
    Mark{"]]", nullptr},
    Mark{"[&", nullptr},
    Mark{"&]", nullptr},
    Mark{"[{", nullptr},
    Mark{"}]", nullptr},
    Mark{"[(", nullptr},
    Mark{")]", nullptr},
    Mark{"[?", nullptr},
    Mark{"?]", nullptr},
    Mark{"['", nullptr},
    Mark{"']", nullptr},
    Mark{"[\"", nullptr},
    Mark{"\"]", nullptr},
    Mark{"//", "no lacunae (//, h/, v/)"},
    Mark{"h/", nullptr},
    Mark{"v/", nullptr},
    Mark{"$r", "no colours ($r, $b)"},
    Mark{"$b", nullptr},
    Mark{"#b", "no shading (#b ... #e, #1 to #4)"},
    Mark{"#e", nullptr},
};

// The approximation a mark is named under: the first of its family in the table.
const char* FamilyOf(std::size_t index) {
    while (kMarks[index].approximation == nullptr)
        --index;
    return kMarks[index].approximation;
}

class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    MdcReading Read() {
        while (i_ < text_.size() && !reading_.Refused())
            Step();
        return std::move(reading_);
    }

private:
    bool At(std::string_view what) const { return text_.substr(i_, what.size()) == what; }
    char Char(std::size_t ahead = 0) const {
        return i_ + ahead < text_.size() ? text_[i_ + ahead] : '\0';
    }

    void Approximate(const char* what) {
        auto& list = reading_.approximations;
        if (std::find(list.begin(), list.end(), what) == list.end())
            list.emplace_back(what);
    }

    void Join(SignJoin join) { pending_ = StrongerJoin(pending_, join); }

    void AddSign(std::string text, std::size_t position) {
        reading_.signs.push_back(
            {std::move(text), position, reading_.signs.empty() ? SignJoin::NewGroup : pending_});
        pending_ = SignJoin::Beside;
    }

    void Refuse(std::size_t from) {
        std::size_t end = from + 1;
        while (end < text_.size() && !IsBlank(text_[end]) && text_[end] != '-')
            ++end;
        reading_.unreadable = std::string(text_.substr(from, end - from));
        reading_.unreadablePosition = from + 1;
    }

    // "#" and the quarters it shades, after a sign or by itself.
    bool Shading() {
        if (Char() != '#' || !(Char(1) >= '1' && Char(1) <= '4'))
            return false;
        ++i_;
        while (Char() >= '1' && Char() <= '4')
            ++i_;
        Approximate(FamilyOf(kMarks.size() - 2));
        return true;
    }

    // "\" mirrors the sign before it, "\R90" turns it.
    bool Turn() {
        if (Char() != '\\')
            return false;
        ++i_;
        if (Char() == 'R' || Char() == 'r')
            ++i_;
        while (IsDigit(Char()))
            ++i_;
        Approximate("mirrored and turned signs (\\) as they stand");
        return true;
    }

    void Step() {
        const std::size_t start = i_;
        const char c = Char();
        for (std::size_t m = 0; m < kMarks.size(); ++m)
            if (At(kMarks[m].text)) {
                i_ += kMarks[m].text.size();
                Approximate(FamilyOf(m));
                return;
            }
        if (IsLetter(c) || IsDigit(c)) {
            // A cartouche's end may carry its kind: "2>".
            if (IsDigit(c) && Char(1) == '>') {
                i_ += 2;
                Cartouche(kCartoucheEnd, start);
                return;
            }
            while (IsLetter(Char()) || IsDigit(Char()))
                ++i_;
            AddSign(std::string(text_.substr(start, i_ - start)), start + 1);
            return;
        }
        if (Shading() || Turn())
            return;
        ++i_;
        switch (c) {
        case '-':
            Join(SignJoin::NewGroup);
            return;
        case ':':
            Join(SignJoin::Below);
            return;
        case '*':
            Join(SignJoin::Beside);
            return;
        case '&':
            Join(SignJoin::Beside);
            Approximate("& (a ligature) as side by side");
            return;
        case '!':
            if (Char() == '!')
                ++i_;
            Join(SignJoin::NewGroup);
            Approximate("the ends of line and page (! and !!) as ends of groups");
            return;
        case '.':
            if (Char() == '.')
                ++i_;
            Join(SignJoin::NewGroup);
            Approximate("the spaces . and .. as ends of groups");
            return;
        case '(':
        case ')':
            Approximate("parts of a group in ( ) as the group alone");
            return;
        case '<':
            if (Char() == '0' || Char() == '1' || Char() == '2')
                ++i_; // the kind of cartouche: its ends are drawn alike
            Cartouche(kCartoucheBegin, start);
            return;
        case '>':
            Cartouche(kCartoucheEnd, start);
            return;
        default:
            if (IsBlank(c)) {
                Join(SignJoin::NewGroup);
                return;
            }
            Refuse(start);
        }
    }

    // A cartouche stands apart from the groups around it.
    void Cartouche(const char* end, std::size_t start) {
        Join(SignJoin::NewGroup);
        AddSign(end, start + 1);
        pending_ = SignJoin::NewGroup;
    }

    std::string_view text_;
    std::size_t i_ = 0;
    SignJoin pending_ = SignJoin::NewGroup;
    MdcReading reading_;
};

} // namespace

SignJoin StrongerJoin(SignJoin a, SignJoin b) {
    const auto strength = [](SignJoin join) {
        return join == SignJoin::NewGroup ? 2 : join == SignJoin::Below ? 1 : 0;
    };
    return strength(a) >= strength(b) ? a : b;
}

MdcReading ReadMdc(std::string_view text) {
    return Scanner(text).Read();
}

std::string UnreadableMessage(const MdcReading& reading) {
    return "The notation cannot be read from position " +
           std::to_string(reading.unreadablePosition) + " on: \"" + reading.unreadable + "\"";
}

std::string ApproximationMessage(const MdcReading& reading) {
    if (reading.approximations.empty())
        return "";
    std::string text = "The notation was read, but the program draws ";
    for (std::size_t i = 0; i < reading.approximations.size(); ++i) {
        if (i > 0)
            text += i + 1 == reading.approximations.size() ? " and " : "; ";
        text += reading.approximations[i];
    }
    return text + ".";
}

bool IsGardinerCode(const std::string& token) {
    return token.size() > 1 && IsLetter(token.front()) &&
           std::any_of(token.begin(), token.end(), IsDigit);
}

int FindCode(const GlyphLibrary& library, const std::string& written, std::string& code) {
    const int last = std::min(library.GlyphCount, kGlyphListSize - 1);
    const auto position = [&](const std::string& wanted, bool anyCase) {
        for (int p = 1; p <= last; ++p) {
            const std::string& listed = library.GlyphList[static_cast<std::size_t>(p)];
            if (!listed.empty() && (anyCase ? Lower(listed) == wanted : listed == wanted))
                return p;
        }
        return 0;
    };
    int found = written.empty() ? 0 : position(written, false);
    if (found == 0) {
        const auto alias = library.CodeAliases.find(Lower(written));
        if (alias != library.CodeAliases.end())
            found = position(alias->second, false);
    }
    if (found == 0 && !written.empty())
        found = position(Lower(written), true);
    if (found != 0)
        code = library.GlyphList[static_cast<std::size_t>(found)];
    return found;
}

const std::string* FindSoundValue(const TransliterationTables& tables, const std::string& value) {
    for (int r = 0; r <= tables.PhoneticLast && r < kPhoneticRows; ++r) {
        const PhoneticRecord& record = tables.PhoneticTable[static_cast<std::size_t>(r)];
        if (record.value == value && !IsClassifierValue(record.value))
            return &record.code;
    }
    return nullptr;
}

} // namespace glyphora
