// The program's load and save of a whole dictionary, beside a plain copy of the same file.
// Usage: bench_dictionary_file [benchmark options] DICTIONARY WORK_FOLDER
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/DictionaryCommands.h"
#include "core/DictionaryFile.h"

namespace {

std::string g_dictionary;
std::string g_work;

void LoadInto(glyphora::Dictionary& dictionary) {
    const auto mode = glyphora::LoadMode::Replace;
    glyphora::DictionaryReadResult read =
        glyphora::ReadDictionaryFile(g_dictionary, glyphora::RoomToFill(dictionary, mode),
                                     glyphora::FirstRowToFill(dictionary, mode));
    glyphora::TakeRecords(dictionary, std::move(read), g_dictionary, mode);
}

// LoadWords without the windows: the scratch read and the move into the table.
void BM_LoadWords(benchmark::State& state) {
    glyphora::Dictionary dictionary;
    for (auto _ : state) {
        LoadInto(dictionary);
        benchmark::DoNotOptimize(dictionary.WordCount());
    }
}
BENCHMARK(BM_LoadWords)->Unit(benchmark::kMillisecond);

// The save command's writing: the whole file built in memory, written beside, fsync, rename.
void BM_SaveDictionary(benchmark::State& state) {
    glyphora::Dictionary dictionary;
    LoadInto(dictionary);
    const std::string out = g_work + "/saved.gld";
    for (auto _ : state) {
        const std::string content = glyphora::SerializeDictionary(dictionary);
        if (glyphora::WriteFileAtomically(out, content).status != glyphora::WriteResult::Status::Ok)
            state.SkipWithError("the save failed");
    }
}
BENCHMARK(BM_SaveDictionary)->Unit(benchmark::kMillisecond);

// What cp does with the same file.
void BM_CopyFile(benchmark::State& state) {
    const std::string out = g_work + "/copied.gld";
    for (auto _ : state)
        std::filesystem::copy_file(g_dictionary, out,
                                   std::filesystem::copy_options::overwrite_existing);
}
BENCHMARK(BM_CopyFile)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_dictionary_file [benchmark options] DICTIONARY WORK\n");
        return 2;
    }
    g_dictionary = argv[1];
    g_work = argv[2];
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
