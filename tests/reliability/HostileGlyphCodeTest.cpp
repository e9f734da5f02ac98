// Glyph codes from a loaded dictionary and from the clipboard that try to lead out of the glyph
// folders show as missing pictures: the main window never opens the decoy pictures planted where
// such a code would lead, and the rest of the word is still drawn.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>

#include "tests/app/AppFixture.h"
#include "ui/Latin1.h"

using namespace glyphora;
using namespace glyphora::testing;

Q_DECLARE_METATYPE(std::string)

namespace {

namespace fs = std::filesystem;

// A decoy is 77 x 55 pixels; no real glyph of the fixture has that size.
constexpr int kDecoyWidth = 77;
constexpr int kDecoyHeight = 55;

struct HostileCode {
    const char* name;
    std::string code;
    const char* decoy; ///< where a path built naively from the code would lead, below the root
};

// The program folder is <root>/app; a Basic word written left to right takes its pictures from
// app/Basic/Left/<first character of the code>/<code>.GIF.
const std::vector<HostileCode>& HostileCodes() {
    static const std::vector<HostileCode> codes{
        {"parent folder", "../decoy", "app/Basic/decoy.GIF"},
        {"out of the program folder", "../../../decoy", "decoy.GIF"},
        {"down and up again", "A/../../x", "app/Basic/Left/x.GIF"},
        {"absolute path", "/etc/passwd", "app/Basic/Left/etc/passwd.GIF"},
        {"backslash", "..\\decoy", "app/Basic/Left/..\\decoy.GIF"},
        {"drive", "C:decoy", "app/Basic/Left/C/C:decoy.GIF"},
        {"NUL", std::string("A1\0/../../../decoy", 18), "decoy.GIF"},
    };
    return codes;
}

// The word around a hostile code: the code first, then A1, which is shown.
WordRecord WordWith(const std::string& code) {
    return {"L", "B", code + "(0,0) - A1(300,0) ", code + "-A1", "t", "m", "c"};
}

} // namespace

class HostileGlyphCodeTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppFixture> app;
    std::unique_ptr<QTemporaryDir> root;

    Dictionary& Doc() { return app->main->Document(); }
    WordInProgress& Progress() { return app->main->Progress(); }
    ProgramSettings& Settings() { return app->main->Context().settings; }
    MainWindow& Main() { return *app->main; }

    // Only A1 is drawn, and no picture file was opened since `filesBefore`.
    void ShowsOnlyTheSafeGlyph(int filesBefore) {
        QCOMPARE(Main().Context().pictures.FilesRead(), filesBefore);
        QVERIFY(!Main().mainGlyphPic(0)->isVisibleTo(&Main()));
        QVERIFY(Main().mainGlyphPic(1)->isVisibleTo(&Main()));
        QCOMPARE(Main().mainGlyphPic(1)->pixmap().size(), QSize(20, 30));
        for (int i = 0; i < kSlotCount; ++i)
            QVERIFY(Main().mainGlyphPic(i)->pixmap().size() != QSize(kDecoyWidth, kDecoyHeight));
    }

private slots:
    // A program folder below a root of its own, so that codes can reach past it, with a decoy
    // at every place a code leads to. A1 is read once by the first word and kept.
    void init() {
        app = std::make_unique<AppFixture>();
        root = std::make_unique<QTemporaryDir>();
        QVERIFY(root->isValid());
        const fs::path base = root->path().toStdString();
        // A NUL byte cannot come from a file, which is then refused as binary, but it can from
        // typed or pasted text: such a word takes the place of a plain one once loaded.
        const auto fromText = [](const HostileCode& hostile) {
            return hostile.code.find('\0') != std::string::npos;
        };
        std::vector<std::string> records{Record({"L", "B", "A1(0,0) ", "A1", "", "", ""})};
        for (const HostileCode& hostile : HostileCodes()) {
            const WordRecord word = WordWith(fromText(hostile) ? "A1" : hostile.code);
            records.push_back(Record(std::vector<std::string>(word.begin(), word.end())));
        }
        app->WriteDictionary("Words.gld", records);
        fs::copy(app->folder.Path(), base / "app", fs::copy_options::recursive);
        for (const HostileCode& hostile : HostileCodes()) {
            fs::create_directories((base / hostile.decoy).parent_path());
            WriteGif((base / hostile.decoy).string(), kDecoyWidth, kDecoyHeight);
        }
        // So that "A/../.." can be resolved by the system at all.
        fs::create_directories(base / "app/Basic/Left/A/A");

        app->main =
            std::make_unique<MainWindow>((base / "app").string(), std::vector<std::string>{},
                                         app->prompt, app->clock, app->random);
        QVERIFY(Main().Start());
        QCOMPARE(Doc().WordCount(), static_cast<int>(HostileCodes().size()));
        for (std::size_t i = 0; i < HostileCodes().size(); ++i)
            if (fromText(HostileCodes()[i]))
                Doc().ReplaceWord(static_cast<int>(i) + 1, WordWith(HostileCodes()[i].code));
        // The safe glyph's picture, and its sharp twin looked for beside it.
        QCOMPARE(Main().Context().pictures.FilesRead(), 2);
    }
    void cleanup() {
        app.reset();
        root.reset();
    }

    void hostileCodes_data() {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < HostileCodes().size(); ++i)
            QTest::newRow(HostileCodes()[i].name) << static_cast<int>(i);
    }

    void hostileCodes() {
        QFETCH(int, index);
        const int filesBefore = Main().Context().pictures.FilesRead();
        Doc().SetCurrentWord(index + 1);
        Main().ShowWord();
        ShowsOnlyTheSafeGlyph(filesBefore);
    }

    void hostileCodesFromTheClipboard_data() { hostileCodes_data(); }
    void hostileCodesFromTheClipboard() {
        QFETCH(int, index);
        const WordRecord word = WordWith(HostileCodes()[static_cast<std::size_t>(index)].code);
        std::string item = word[0];
        for (std::size_t k = 1; k < word.size(); ++k)
            item += "|" + word[k];
        QGuiApplication::clipboard()->setText(ToQt(item));
        Doc().SetCurrentWord(0);
        const int filesBefore = Main().Context().pictures.FilesRead();
        Main().RunCommand(Command::PasteWord);
        QVERIFY(app->prompt.Messages().empty());
        QCOMPARE(Doc().CurrentWord(), 1);
        QVERIFY(Doc().Word(1) == word);
        ShowsOnlyTheSafeGlyph(filesBefore);
    }
};

QTEST_MAIN(HostileGlyphCodeTest)
#include "HostileGlyphCodeTest.moc"
