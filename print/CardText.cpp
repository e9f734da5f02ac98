// Line breaking for word cards: greedy, at blanks, measured in the fonts the card prints in.
#include "print/CardText.h"

#include <algorithm>

namespace glyphora {

namespace {

constexpr std::size_t kLongestMeasured = 4096;

bool IsBlank(char c) {
    return c == ' ';
}

// The bytes after the first of a UTF-8 character.
bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// A word or a stretch of blanks of one run.
struct Token {
    std::size_t run;
    std::size_t begin;
    std::string text;
    bool blank;
    CardFont font;
};

// The words and stretches of blanks of the runs, one after the other, read as they are needed.
class TokenReader {
public:
    explicit TokenReader(const std::vector<TextRun>& runs) : runs_(runs) {}

    bool Next(Token& token) {
        while (run_ < runs_.size() && at_ >= runs_[run_].text.size()) {
            ++run_;
            at_ = 0;
        }
        if (run_ == runs_.size())
            return false;
        const std::string& text = runs_[run_].text;
        const bool blank = IsBlank(text[at_]);
        std::size_t end = at_;
        while (end < text.size() && IsBlank(text[end]) == blank)
            ++end;
        token = {run_, at_, text.substr(at_, end - at_), blank, runs_[run_].font};
        at_ = end;
        return true;
    }

private:
    const std::vector<TextRun>& runs_;
    std::size_t run_ = 0;
    std::size_t at_ = 0;
};

// A line is measured token by token: the width of a piece is the sum of its words and blanks,
// each measured once (the card fonts keep their widths), where measuring the piece again at
// every word would measure the line over and over.
class LineBuilder {
public:
    LineBuilder(double width, const MeasureText& measure) : width_(width), measure_(measure) {}

    bool Empty() const { return line_.pieces.empty(); }

    // Where the line would end with the tokens added after what it holds.
    double EndWith(const std::vector<Token>& tokens) const {
        double end = End();
        for (const Token& token : tokens)
            end += measure_(token.font, token.text);
        return end;
    }
    bool Fits(double end) const { return end <= width_; }

    void Add(const Token& token) {
        if (Empty()) {
            line_.firstRun = token.run;
            line_.firstByte = token.begin;
        }
        const double width = measure_(token.font, token.text);
        if (!Empty() && line_.pieces.back().font == token.font) {
            line_.pieces.back().text += token.text;
        } else {
            line_.pieces.push_back({token.font, token.text, End()});
            lastWidth_ = 0;
        }
        lastWidth_ += width;
    }

    void Break(std::vector<TextLine>& lines) {
        if (!Empty())
            lines.push_back(std::move(line_));
        line_ = {};
        lastWidth_ = 0;
    }

private:
    double End() const { return Empty() ? 0 : line_.pieces.back().x + lastWidth_; }

    double width_;
    const MeasureText& measure_;
    TextLine line_;
    double lastWidth_ = 0; ///< of the line's last piece
};

} // namespace

std::vector<TextLine> WrapText(const std::vector<TextRun>& runs, double width,
                               const MeasureText& measure, std::size_t maxLines) {
    std::vector<TextLine> lines;
    LineBuilder line(width, measure);
    // Blanks wait for the word after them: they print only when that word goes on this line.
    std::vector<Token> waiting;
    TokenReader reader(runs);
    for (Token token; lines.size() < maxLines && reader.Next(token);) {
        if (token.blank) {
            if (!line.Empty())
                waiting.push_back(token);
            continue;
        }
        waiting.push_back(token);
        if (!line.Empty() && line.Fits(line.EndWith(waiting))) {
            for (const Token& t : waiting)
                line.Add(t);
            waiting.clear();
            continue;
        }
        waiting.clear();
        line.Break(lines);
        // A word wider than a whole line is cut where the line is full, one byte at least.
        const auto part = [&token](std::size_t from, std::size_t count) {
            return Token{token.run, token.begin + from, token.text.substr(from, count), false,
                         token.font};
        };
        for (std::size_t done = 0; done < token.text.size() && lines.size() < maxLines;) {
            // Only so much of a very long word is measured at once.
            const std::size_t probe = std::min(token.text.size() - done, kLongestMeasured);
            std::size_t take = probe;
            if (!line.Fits(line.EndWith({part(done, probe)}))) {
                take = 1; // the longest part known to fit, or the one byte taken anyway
                for (std::size_t tooLong = probe; tooLong - take > 1;) {
                    const std::size_t middle = take + (tooLong - take) / 2;
                    (line.Fits(line.EndWith({part(done, middle)})) ? take : tooLong) = middle;
                }
            }
            // A character of several bytes stays whole.
            while (take > 1 && done + take < token.text.size() &&
                   IsContinuation(token.text[done + take]))
                --take;
            while (done + take < token.text.size() && IsContinuation(token.text[done + take]))
                ++take;
            line.Add(part(done, take));
            done += take;
            if (done < token.text.size())
                line.Break(lines);
        }
    }
    if (lines.size() < maxLines)
        line.Break(lines);
    return lines;
}

std::string Utf8OfLatin1(std::string_view latin1) {
    std::string text;
    for (const char c : latin1) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            text += c;
        } else {
            text += static_cast<char>(0xC0 | (byte >> 6));
            text += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return text;
}

std::vector<TextRun> RunsFrom(const std::vector<TextRun>& runs, const TextLine& line) {
    std::vector<TextRun> rest;
    for (std::size_t r = line.firstRun; r < runs.size(); ++r)
        rest.push_back({runs[r].font,
                        r == line.firstRun ? runs[r].text.substr(line.firstByte) : runs[r].text});
    return rest;
}

} // namespace glyphora
