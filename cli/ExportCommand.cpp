// glyphora-cli export FILE --format tsv|tsv-plain|anki|mdc -o OUT: the dictionary for other
// programs, as File > Export writes it.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "cli/CliSupport.h"
#include "core/AtomicFile.h"
#include "core/ExportTarget.h"
#include "export/DictionaryExport.h"
#include "glyphs/GifSize.h"
#include "glyphs/GlyphPicturePath.h"

namespace glyphora::cli {

namespace {

constexpr std::string_view kCommand = "export";
// Below this many rows a piece, one thread exports the whole dictionary; at most kPieces run.
constexpr int kRowsPerPiece = 8192;
constexpr int kPieces = 8;

// Picture sizes from the GIF headers, for pieces of an export side by side: a header is read
// outside the lock, so that the pieces do not wait for each other's files (two pieces may read
// the same header at once, which costs only the read).
class SharedPictureSizes {
public:
    explicit SharedPictureSizes(std::string appFolder) : appFolder_(std::move(appFolder)) {}

    PictureSize Size(bool basicLibrary, bool leftDirection, const std::string& code) {
        std::string key =
            std::string(1, basicLibrary ? 'B' : 'E') + (leftDirection ? 'L' : 'R') + code;
        {
            const std::scoped_lock lock(inUse_);
            if (const auto found = sizes_.find(key); found != sizes_.end())
                return found->second;
        }
        const auto path = GlyphPicturePath(appFolder_, basicLibrary, leftDirection, code);
        const PictureSize size =
            path ? ReadGifSizeTwips(*path).value_or(PictureSize{}) : PictureSize{};
        const std::scoped_lock lock(inUse_);
        sizes_.emplace(std::move(key), size);
        return size;
    }

private:
    std::string appFolder_;
    std::mutex inUse_;
    std::unordered_map<std::string, PictureSize> sizes_;
};

} // namespace

int RunExport(const Args& args) {
    const auto options =
        ParseOptions(kCommand, args, {"--format", "-o", "--yod", "--name"}, 1, {"--no-joiners"});
    if (!options)
        return kExitUsage;
    const auto value = [&](std::string_view name) -> const std::string* {
        const auto found = options->values.find(name);
        return found == options->values.end() ? nullptr : &found->second;
    };
    const std::string* formatName = value("--format");
    if (!formatName)
        return UsageError(kCommand, "the format (--format tsv, tsv-plain, anki or mdc) is missing");
    const std::string* out = value("-o");
    if (!out)
        return UsageError(kCommand, "the output file (-o OUT) is missing");
    ExportOptions chosen;
    const auto format = ExportFormatNamed(*formatName);
    if (!format)
        return UsageError(kCommand,
                          "unknown format '" + *formatName + "' (tsv, tsv-plain, anki or mdc)");
    chosen.format = *format;
    if (value("--no-joiners"))
        chosen.joining = GroupJoining::Blanks;
    if (const std::string* yod = value("--yod")) {
        const auto letter = YodNamed(*yod);
        if (!letter)
            return UsageError(kCommand, "unknown yod '" + *yod + "' (hook, glottal or ring)");
        chosen.yod = *letter;
    }
    const std::string& path = options->positional[0];
    if (const std::string* name = value("--name")) {
        const auto text = TextArgument(*name);
        if (!text)
            return UsageError(kCommand, "--name holds a character no dictionary text can hold");
        chosen.name = *text;
    } else {
        chosen.name = std::filesystem::path(path).stem().string();
    }

    if (const auto problem = ExportTargetProblem(*out, path)) {
        std::fprintf(stderr, "glyphora-cli: %s\n", problem->c_str());
        return kExitBadInput;
    }

    const std::string folder = ProgramFolder();
    UnicodeTables tables;
    std::string error;
    if (!LoadUnicodeTables(tables, folder, error)) {
        std::fprintf(stderr, "glyphora-cli: %s\n", error.c_str());
        return kExitBadInput;
    }
    RecordTable table;
    if (!LoadRecordTable(table, path))
        return kExitBadInput;

    // A large dictionary is exported in pieces side by side, each with an export of its own
    // (which asks for a sign's picture size once), joined in their order.
    SharedPictureSizes pictures(folder);
    const FolderPictureSizeOf sizes = [&pictures](bool basic, bool left, const std::string& code) {
        return pictures.Size(basic, left, code);
    };
    const int rows = static_cast<int>(table.rows.size());
    const int pieces = std::clamp(rows / kRowsPerPiece, 1,
                                  std::clamp(int(std::thread::hardware_concurrency()), 1, kPieces));
    std::vector<std::unique_ptr<DictionaryExport>> exports;
    for (int k = 0; k < pieces; ++k) {
        exports.push_back(std::make_unique<DictionaryExport>(chosen, tables, sizes));
        if (k > 0)
            exports.back()->ClearText(); // the header lines come once, first
    }
    const auto exportPiece = [&](int k) {
        const int first = int(std::int64_t(rows) * k / pieces);
        const int end = int(std::int64_t(rows) * (k + 1) / pieces);
        for (int row = first; row < end; ++row)
            exports[std::size_t(k)]->Add(row, table.rows[std::size_t(row)]);
    };
    {
        std::vector<std::jthread> workers;
        for (int k = 1; k < pieces; ++k)
            workers.emplace_back(exportPiece, k);
        exportPiece(0);
    }

    AtomicFile file;
    if (const WriteResult opened = file.Open(*out); opened.status != WriteResult::Status::Ok) {
        ReportWriteFailure(*out, opened);
        return kExitBadInput;
    }
    for (const auto& exported : exports) {
        file.Write(exported->Text());
        for (const std::string& problem : exported->Problems())
            std::fprintf(stderr, "glyphora-cli: %s: %s; its hieroglyphs are left empty\n",
                         path.c_str(), problem.c_str());
    }
    if (const WriteResult written = file.Commit(); written.status != WriteResult::Status::Ok) {
        ReportWriteFailure(*out, written);
        return kExitBadInput;
    }
    return kExitOk;
}

} // namespace glyphora::cli
