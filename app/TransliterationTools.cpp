// Guess, the typewriter and the transliteration table, as the main window opens them.
#include "app/TransliterationTools.h"

#include "app/MainWindow.h"
#include "dialogs/Typewriter.h"
#include "glyphs/TransliterationGuess.h"
#include "ui/Latin1.h"

namespace glyphora {

TransliterationTools::TransliterationTools(MainWindow& main) : QObject(&main), main_(main) {
    setObjectName("TransliterationTools");
}

void TransliterationTools::Guess() {
    AppContext& context = main_.Context();
    // The fields take nothing while they are read-only (a review).
    if (main_.TransLitTxt()->isReadOnly())
        return;
    main_.TransLitTxt()->setText(ToQt(GuessTransliteration(SlotsOf(context), context.tables)));
}

void TransliterationTools::OpenTypewriter() {
    OpenTypewriterBesideMain(main_.Context(), main_);
}

void TransliterationTools::OpenTransTable() {
    glyphora::OpenTransTable(transTable_, main_);
}

void RegisterTransliterationTools(MainWindow& main) {
    auto* tools = new TransliterationTools(main);
    main.SetCommandHandler(Command::TransliterationGuess, [tools] { tools->Guess(); });
    main.SetCommandHandler(Command::Typewriter, [tools] { tools->OpenTypewriter(); });
    main.SetCommandHandler(Command::TransTable, [tools] { tools->OpenTransTable(); });
}

} // namespace glyphora
