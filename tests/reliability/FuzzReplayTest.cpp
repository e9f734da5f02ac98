// One fuzz target's function run over its seed corpus and over every input that once broke it
// (tests/data/fuzz-regressions/<target>/), so that the ordinary and the sanitizer test runs keep
// the target's properties. A broken property aborts the process, which fails its case.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

struct Input {
    std::string kind; ///< "seed" or "regression"
    fs::path path;
};

void PrintTo(const Input& input, std::ostream* out) {
    *out << input.path.string();
}

std::vector<Input> InputsOf(const std::string& kind, const fs::path& folder) {
    std::vector<Input> inputs;
    if (fs::is_directory(folder))
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().filename().string()[0] != '.')
                inputs.push_back({kind, entry.path()});
    std::sort(inputs.begin(), inputs.end(),
              [](const Input& a, const Input& b) { return a.path < b.path; });
    return inputs;
}

std::vector<Input> AllInputs() {
    std::vector<Input> inputs =
        InputsOf("seed", fs::path(GLYPHORA_SOURCE_DIR "/fuzz/corpus") / GLYPHORA_FUZZ_TARGET);
    const std::vector<Input> regressions = InputsOf(
        "regression", fs::path(GLYPHORA_TEST_DATA "/fuzz-regressions") / GLYPHORA_FUZZ_TARGET);
    inputs.insert(inputs.end(), regressions.begin(), regressions.end());
    return inputs;
}

// A case name from the file name: letters and digits kept, anything else "_".
std::string CaseName(const ::testing::TestParamInfo<Input>& info) {
    std::string name = info.param.kind + "_" + info.param.path.filename().string();
    std::replace_if(
        name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
    return name;
}

class FuzzReplay : public ::testing::TestWithParam<Input> {};

TEST_P(FuzzReplay, KeepsTheTargetsProperties) {
    std::ifstream file(GetParam().path, std::ios::binary);
    ASSERT_TRUE(file) << GetParam().path;
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // A copy of exactly the input's size, so that the sanitizers see any read past its end.
    const std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
    EXPECT_EQ(LLVMFuzzerTestOneInput(data.data(), data.size()), 0);
}

// Named after the target (DictionaryReader/FuzzReplay...), so that the cases of the targets'
// binaries stay apart in CTest.
INSTANTIATE_TEST_SUITE_P(GLYPHORA_FUZZ_SUITE, FuzzReplay, ::testing::ValuesIn(AllInputs()),
                         CaseName);

} // namespace
