// Lines as the writer writes them are read in one pass; every other line field by field. The
// two roads must give the same result on any text: compared here with a reader that takes every
// record field by field, on made-up files that mix written lines with every other form.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/DictionaryFile.h"
#include "core/FieldReader.h"

namespace glyphora {
namespace {

struct Outcome {
    DictionaryReadResult::Status status = DictionaryReadResult::Status::Ok;
    bool hasHeader = false;
    HeaderTexts header;
    std::vector<WordRecord> records;
    bool stopped = false;
    int stopRow = 0;
    std::size_t stopOffset = 0;
    std::string errorProblem;
    std::size_t errorOffset = 0;
    std::vector<std::tuple<int, int, std::size_t>> strays;
    bool holdsNul = false;
    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& o, std::ostream* os) {
    *os << "status " << int(o.status) << ", header " << o.hasHeader << " '" << o.header[0] << "', "
        << o.records.size() << " records, stopped " << o.stopped << " at row " << o.stopRow
        << " offset " << o.stopOffset << ", error '" << o.errorProblem << "' at " << o.errorOffset
        << ", " << o.strays.size() << " stray quotes, NUL " << o.holdsNul;
}

Outcome Read(std::string_view text, int room) {
    Outcome out;
    const DictionaryReadResult r = ScanDictionaryText(text, room, 0, [&](const RecordView& v) {
        WordRecord& record = out.records.emplace_back();
        for (std::size_t i = 0; i < v.size(); ++i)
            record[i] = v[i];
    });
    out.status = r.status;
    out.hasHeader = r.hasHeader;
    out.header = r.header;
    out.stopped = r.stoppedAtBadDirection;
    out.stopRow = r.stopRow;
    out.stopOffset = r.stopOffset;
    out.errorProblem = r.errorProblem;
    out.errorOffset = r.errorOffset;
    out.holdsNul = r.holdsNul;
    for (const FieldLocation& f : r.strayQuotes)
        out.strays.emplace_back(f.row, f.field, f.offset);
    if (r.status != DictionaryReadResult::Status::Ok)
        out.records.clear(); // what was handed out before a failure does not count
    return out;
}

// The format's rules taken one field at a time, with nothing else.
Outcome ReadFieldByField(std::string_view text, int room) {
    Outcome out;
    const auto fail = [&](const char* problem, std::size_t offset) {
        Outcome failed;
        failed.status = DictionaryReadResult::Status::Failed;
        failed.errorProblem = problem;
        failed.errorOffset = offset;
        return failed;
    };
    // Text with a NUL byte anywhere is no dictionary, however far a read would get.
    if (HoldsBinaryData(text))
        return fail(kBinaryDataProblem, 0);
    const auto isDirection = [](std::string_view f) { return f == "R" || f == "L"; };
    FieldReader reader(text);
    std::string_view field;
    if (!reader.Next(field))
        return out; // nothing but blanks: an empty dictionary
    if (isDirection(field)) {
        reader = FieldReader(text);
    } else {
        out.hasHeader = true;
        for (int i = 0; i < kFieldCount; ++i) {
            if (i > 0 && !reader.Next(field))
                return fail("the header has fewer than seven fields", 0);
            if (reader.LastFieldUnterminated())
                return fail("a quote in the header never closes", 0);
            if (reader.LastFieldHadStrayQuote())
                out.strays.emplace_back(-1, i, reader.FieldStart());
            out.header[static_cast<std::size_t>(i)] = field;
        }
    }
    while (!reader.AtEnd()) {
        const int row = static_cast<int>(out.records.size());
        WordRecord record;
        reader.Next(field);
        const std::size_t start = reader.FieldStart();
        if (!isDirection(field)) {
            out.stopped = true;
            out.stopRow = row;
            out.stopOffset = start;
            break;
        }
        if (row >= room)
            return fail("room", start);
        for (int i = 0; i < kFieldCount; ++i) {
            if (i > 0 && !reader.Next(field))
                return fail("the file ends inside a record", start);
            if (reader.LastFieldUnterminated())
                return fail("a quote in this record never closes", start);
            if (reader.LastFieldHadStrayQuote())
                out.strays.emplace_back(row, i, reader.FieldStart());
            record[static_cast<std::size_t>(i)] = field;
        }
        out.records.push_back(record);
    }
    out.holdsNul = text.find('\0') != std::string_view::npos;
    return out;
}

Outcome Normalised(Outcome o) {
    // The two readers word the room failure differently; where and whether it fails matters.
    if (o.errorProblem.starts_with("more words") || o.errorProblem == "room")
        o.errorProblem = "room";
    return o;
}

// Made-up files: mostly written lines, with every other form the reader accepts or refuses.
std::string MadeUpFile(std::mt19937& random) {
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const std::vector<std::string> texts{"", "a", "nfr", "in, with", "x y ", " lead", "A1(0,0) "};
    const auto text = [&] { return texts[static_cast<std::size_t>(pick(7))]; };
    std::string file;
    if (pick(3) == 0)
        file += "\"Words\",\"An Author\",\"\",\"\",\"\",\"\",\"\"\r\n";
    const int records = pick(6);
    for (int r = 0; r < records; ++r) {
        const int form = pick(14);
        std::string line;
        for (int i = 0; i < kFieldCount; ++i) {
            std::string value = i == 0 ? (pick(12) == 0 ? "X" : (pick(2) ? "L" : "R")) : text();
            if (form == 1 && i == 3)
                value = "two\r\nlines"; // a line end inside a quoted field
            std::string quoted = "\"" + value + "\"";
            if (form == 2 && i == 4)
                quoted = value; // unquoted
            if (form == 3 && i == 2)
                quoted = " " + quoted; // a blank before the field
            if (form == 4 && i == 5)
                quoted += "tail"; // text after the closing quote
            if (form == 5 && i == 6)
                quoted = "\"" + value; // a quote that never closes
            if (form == 6 && i == 1)
                quoted = "\"a\"\"b\""; // a quote of its own
            line += quoted;
            if (i + 1 < kFieldCount)
                line += form == 7 && i == 3 ? "\r\n" : ","; // a record over two lines
        }
        const int end = pick(8);
        line += end == 0 ? "\n" : end == 1 ? "\r" : end == 2 ? "," : end == 3 ? "\r\n\r\n" : "\r\n";
        if (form == 8)
            line = "\r\n  \t\r\n" + line; // blank lines first
        file += line;
    }
    if (pick(4) == 0 && !file.empty())
        file.pop_back(); // no line end at the very end
    if (pick(10) == 0)
        file += "  \r\n";
    // Now and then a NUL byte anywhere, or far on in a long line, beyond the first blocks.
    if (pick(8) == 0 && !file.empty())
        file.insert(static_cast<std::size_t>(pick(static_cast<int>(file.size()))), 1, '\0');
    if (pick(16) == 0)
        file += "\"L\",\"B\",\"" + std::string(200, 'x') + "\",\"\",\"\",\"\",\"" +
                std::string(pick(2) ? "\0" : "", pick(2) ? 1 : 0) + "\"\r\n";
    return file;
}

TEST(WrittenLines, ReadAsFieldByFieldOnAnyText) {
    std::mt19937 random(20240611);
    for (int n = 0; n < 20000; ++n) {
        const std::string file = MadeUpFile(random);
        const int room = static_cast<int>(random() % 7);
        ASSERT_EQ(Normalised(Read(file, room)), Normalised(ReadFieldByField(file, room)))
            << "file " << n << ": " << ::testing::PrintToString(file) << " room " << room;
    }
}

struct LineCase {
    const char* name;
    std::string text;
    bool written;
    std::size_t end; ///< where reading goes on when written
};

void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

class ReadWrittenLineCase : public ::testing::TestWithParam<LineCase> {};

TEST_P(ReadWrittenLineCase, TakesOnlyTheWritersForm) {
    const std::string& text = GetParam().text;
    std::array<std::string_view, 3> fields;
    std::size_t pos = 0;
    QuoteScanner quotes(text);
    const bool written = ReadWrittenLine(text, pos, fields, quotes);
    EXPECT_EQ(written, GetParam().written);
    EXPECT_EQ(pos, written ? GetParam().end : 0u);
    if (written) {
        FieldReader reader(text);
        for (const std::string_view field : fields) {
            std::string_view expected;
            ASSERT_TRUE(reader.Next(expected));
            EXPECT_EQ(field, expected);
        }
        EXPECT_EQ(reader.Offset(), pos);
        EXPECT_TRUE(reader.AtLineStart() || pos == text.size());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadWrittenLineCase,
    ::testing::Values(LineCase{"CrLf", "\"a\",\"b,c\",\"\"\r\n\"x\"", true, 14},
                      LineCase{"LineFeed", "\"a\",\"b\",\"c\"\n", true, 12},
                      LineCase{"CarriageReturn", "\"a\",\"b\",\"c\"\rX", true, 12},
                      LineCase{"EndOfText", "\"a\",\"b\",\"c\"", true, 11},
                      LineCase{"LongFields",
                               "\"" + std::string(200, 'x') + "\",\"\",\"" + std::string(70, 'y') +
                                   "\"\r\n",
                               true, 280},
                      LineCase{"LineEndInside", "\"a\",\"b\r\nb\",\"c\"\r\n", true, 16},
                      LineCase{"CommaAfterLast", "\"a\",\"b\",\"c\",\r\n", false, 0},
                      LineCase{"BlankBetween", "\"a\", \"b\",\"c\"\r\n", false, 0},
                      LineCase{"Unquoted", "\"a\",b,\"c\"\r\n", false, 0},
                      LineCase{"TooFew", "\"a\",\"b\"\r\n\"c\"\r\n", false, 0},
                      LineCase{"NeverCloses", "\"a\",\"b\",\"c", false, 0},
                      LineCase{"TextAfterQuote", "\"a\",\"b\"x,\"c\"\r\n", false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace glyphora
