// Writes the review benchmarks' dictionary and its review database, for bench/ratios/review.sh.
// Usage: bench_review_fixture DICTIONARY DATABASE     (the database must not exist)
#include <cstdio>
#include <string>

#include "bench/ReviewFixture.h"
#include "review/ReviewLocations.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_review_fixture DICTIONARY DATABASE\n");
        return 2;
    }
    std::string error;
    if (!glyphora::bench::WriteBenchDictionary(argv[1]) ||
        !glyphora::bench::FillReviewDatabase(argv[2], glyphora::review::DictionaryIdentity(argv[1]),
                                             error)) {
        std::fprintf(stderr, "bench_review_fixture: %s\n", error.empty() ? argv[1] : error.c_str());
        return 1;
    }
    return 0;
}
