// Moving through the dictionary: First, Previous, Next, Last, Go and Random, with the prompts
// that offer to keep the word shown.
#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/MainWindow.h"
#include "ui/Latin1.h"

namespace glyphora {

namespace {

/// A whole number from 0 to the table's last row, digits only (blanks around allowed).
std::optional<int> ParseRow(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    if (first == std::string::npos)
        return std::nullopt;
    long long value = 0;
    for (std::size_t i = first; i <= last; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
        if (value > kLastRow)
            return std::nullopt;
    }
    return static_cast<int>(value);
}

} // namespace

void MainWindow::OfferToKeepShownWord(bool save) {
    if (store_.NewWordFlag || store_.EditWordFlag) {
        const Answer answer =
            save ? context_.prompt.Message("Do you want to save the current item?", "SAVE?",
                                           Buttons::YesNo, Icon::Question)
                 : context_.prompt.Message("Do you want to store the current item?", "",
                                           Buttons::YesNo, Icon::Question);
        if (answer == Answer::Yes) {
            if (save)
                SaveDictionary();
            else
                StoreShownWord();
        }
    }
    // Whatever the answer: the word shown is left.
    store_.NewWordFlag = false;
    store_.EditWordFlag = false;
}

void MainWindow::Navigate(Command command) {
    int& current = store_.CurrentWord;
    switch (command) {
    case Command::First:
        current = 0;
        break;
    case Command::Previous:
        OfferToKeepShownWord(false);
        current = std::max(0, current - 1);
        break;
    case Command::Next:
        OfferToKeepShownWord(true);
        current = std::min(current + 1, store_.WordCount);
        break;
    case Command::Last:
        current = store_.WordCount;
        break;
    default:
        return;
    }
    if (!ended_)
        ShowWord();
}

void MainWindow::GoToTypedNumber() {
    // Anything but a row number of the table is ignored.
    const std::optional<int> row = ParseRow(FromQt(txtNumber_->text()));
    if (!row)
        return;
    store_.CurrentWord = *row;
    ShowWord();
}

void MainWindow::ShowRandomWord() {
    OfferToKeepShownWord(true);
    if (ended_)
        return;
    RandomSource& random = context_.random;
    random.Seed(
        static_cast<std::uint64_t>(std::llround(context_.clock.SecondsSinceMidnight() * 1000)));
    const double r = random.Next();
    const int row = static_cast<int>(std::floor(store_.WordCount * r));
    store_.CurrentWord = std::min(row, store_.WordCount);
    ShowWord();
}

} // namespace glyphora
