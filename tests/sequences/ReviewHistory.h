// What the review database must hold after each step of a sequence, worked out from rules a
// learner can state: a rating counts for the word rated, under the key its file holds (a word
// new since the file, under its own); a save moves the history of every word whose key it
// changed, Save As first copies the history to the new file; nothing else moves a history.
// The words are told apart by the document's WordIds and their file keys are taken when the
// file is read or written, so that the program's own bookkeeping of edits is checked, not
// copied.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "core/Dictionary.h"
#include "core/Prompter.h"
#include "review/WordKey.h"

namespace glyphora::testing {

class Session;

class ReviewHistory final : public DictionaryObserver {
public:
    ~ReviewHistory() override;

    /// Before a step: what the words and the file are.
    void Before(Session& s);
    /// After it: what a save made of the histories; then the database must hold what the rules
    /// say, card by card.
    void After(Session& s);

    /// Whether the review about to start must first offer another file's history.
    bool OfferComes(Session& s);
    /// A review starts, after the offer (if any) got `answer`.
    void ReviewStarts(Session& s, Answer answer);
    /// The card of `row` asked `direction` was rated.
    void Rated(Session& s, int row, review::CardDirection direction);
    /// The last rating was taken back.
    void RatingTakenBack(Session& s);
    /// The word of `row` left out of today's reviews, or (suspended) until resumed.
    void LeftOut(Session& s, int row, bool suspended);
    /// Tools > Suspended from Reviews on the word of `row`.
    void ToggleSuspended(Session& s, int row);
    /// True when no review may show the word of `row` today.
    bool IsLeftOut(Session& s, int row);

    void OnDictionaryChange(const DictionaryChange& change) override;

private:
    struct Card {
        int reps = 0;
        bool buried = false; ///< the sequences' clock stands still: buried stays buried
        bool suspended = false;
        bool operator==(const Card&) const = default;
    };
    /// A card: the texts of its key, and its direction.
    using CardId = std::tuple<std::string, std::string, std::string, int>;
    using Cards = std::map<CardId, Card>;
    struct Rating {
        std::string dictionary;
        CardId card;
        bool existedBefore = false;
    };

    /// The document said during the step that its file holds it (a save, Undo back to the
    /// file): the words then, for the rules to be applied after the step.
    struct Written {
        std::string identity;
        std::vector<std::pair<WordId, WordRecord>> rows;
    };

    void Watch(Session& s);
    void TakeFile(Session& s);
    review::WordKey ReviewKey(int row) const;
    std::string Identity(Session& s) const;
    void Save(const Written& written);
    void Check(Session& s);

    Dictionary* watched_ = nullptr;
    int watchedStart_ = -1; ///< the program start the watched document belongs to
    bool reset_ = false;
    std::vector<Written> written_;
    std::string offeredFrom_; ///< the dictionary whose history the coming review offers
    /// The words of the file as last read or written (the document's InFile rows name them).
    std::vector<WordRecord> fileWords_;
    /// Before the step: the key each word had in that file.
    std::unordered_map<WordId, review::WordKey> fileKeysBefore_;
    std::map<std::string, Cards> cards_; ///< by dictionary identity
    std::set<std::string> known_;        ///< dictionaries the database has a row for
    std::vector<Rating> ratings_;        ///< of the review running, for taking back
    /// The file the words were last read from or written to: a save elsewhere (Save As, a save
    /// after Merge) copies its history.
    std::string fileIdentity_;
    // What the step found.
};

} // namespace glyphora::testing
