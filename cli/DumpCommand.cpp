// glyphora-cli dump FILE: every word on one line, its seven fields joined by "|" as on the
// clipboard.
#include <cstring>
#include <vector>

#include "cli/CliSupport.h"

namespace glyphora::cli {

namespace {

// The lines go out as the words are read, through one buffer small enough to stay in the
// processor's cache: the dump of a large dictionary costs little more than copying it.
class DumpOutput {
public:
    void Put(const RecordView& record) {
        std::size_t length = kFieldCount; // the separators and the line end
        for (const std::string_view field : record)
            length += field.size();
        if (used_ + length > buffer_.size())
            Flush();
        if (length > buffer_.size()) {
            // A word larger than the buffer goes out field by field.
            for (int i = 0; i < kFieldCount; ++i) {
                PrintOutput(record[static_cast<std::size_t>(i)]);
                PrintOutput(i + 1 < kFieldCount ? "|" : "\n");
            }
            return;
        }
        char* out = buffer_.data() + used_;
        for (int i = 0; i < kFieldCount; ++i) {
            const std::string_view field = record[static_cast<std::size_t>(i)];
            std::memcpy(out, field.data(), field.size());
            out += field.size();
            *out++ = i + 1 < kFieldCount ? '|' : '\n';
        }
        used_ += length;
    }

    void Flush() {
        PrintOutput(std::string_view(buffer_.data(), used_));
        used_ = 0;
    }

private:
    std::vector<char> buffer_ = std::vector<char>(std::size_t{1} << 18);
    std::size_t used_ = 0;
};

} // namespace

int RunDump(const Args& args) {
    const auto options = ParseOptions("dump", args, {}, 1);
    if (!options)
        return kExitUsage;
    DumpOutput out;
    const auto file = ScanDictionary(options->positional[0],
                                     [&out](const RecordView& record) { out.Put(record); });
    // A file that fails further on has had the words before the fault written; the message
    // names the line.
    out.Flush();
    if (!file)
        return kExitBadInput;
    return kExitOk;
}

} // namespace glyphora::cli
