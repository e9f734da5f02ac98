// The program's load and save of a whole dictionary, beside a copy of the same file that is as
// durable as the save.
// Usage: bench_dictionary_file [benchmark options] DICTIONARY WORK_FOLDER
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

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

// The same file's bytes copied with the save's durability: written beside, fsync, rename, and
// the folder fsynced, as a careful cp would.
void BM_CopyFile(benchmark::State& state) {
    const std::string out = g_work + "/copied.gld";
    const std::string beside = out + ".new";
    std::vector<char> buffer(std::size_t{1} << 17);
    for (auto _ : state) {
        const int from = ::open(g_dictionary.c_str(), O_RDONLY | O_CLOEXEC);
        const int to = ::open(beside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        bool ok = from >= 0 && to >= 0;
        for (ssize_t n = 0; ok && (n = ::read(from, buffer.data(), buffer.size())) != 0;)
            ok = n > 0 && ::write(to, buffer.data(), static_cast<std::size_t>(n)) == n;
        ok = ok && ::fsync(to) == 0;
        ::close(from);
        ok = ::close(to) == 0 && ok && ::rename(beside.c_str(), out.c_str()) == 0;
        const int folder = ::open(g_work.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ok = ok && folder >= 0 && ::fsync(folder) == 0;
        ::close(folder);
        if (!ok)
            state.SkipWithError("the copy failed");
    }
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
