// Paging through the glyph list by category, going to a code or a sound value, and the pick.
#include "compose/Lookup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "compose/GlyphBox.h"
#include "compose/SignPanel.h"
#include "ui/GlyphPictureCache.h"
#include "ui/Latin1.h"
#include "ui/PlaceTwips.h"
#include "ui/Twips.h"
#include "ui/UnicodeSupport.h"

namespace glyphora {

const std::array<const char*, 27> kCategoryNames = {
    "@ - Monoliterals",
    "A - Man and his occupations",
    "B - Woman and her occupations",
    "C - Anthropomorphic Deities",
    "D - Parts of the Human Body",
    "E - Mammals",
    "F - Parts of Mammals",
    "G - Birds",
    "H - Parts of Birds",
    "I - Amphibious Animals, Reptiles, etc.",
    "J - Unclassified (dubious meaning)",
    "K - Fishes and Parts of Fishes",
    "L - Invertebrata and Lesser Animals ",
    "M - Trees and Plants",
    "N - Sky, Earth, Water",
    "O - Buildings and Parts of Buildings",
    "P - Ships and Parts of Ships",
    "Q - Domestic and Funerary Furniture",
    "R - Temple Furniture and Sacred Emblems",
    "S - Crowns, Dress, Staves, etc.",
    "T - Warfare, Hunting, Butchery",
    "U - Agriculture, Crafts and Professions",
    "V - Rope, Fibre, Baskets, Bags, etc.",
    "W - Vessels of Stone and Earthenware",
    "X - Loaves and Cakes",
    "Y - Writing, Games, Music",
    "Z - Strokes, Geometrical Figures, etc. ",
};

namespace {

constexpr int kCellWidth = 852;
// From one cell to the next, across and down.
constexpr int kCellPitchX = 960;
constexpr int kCellPitchY = 1200;
// Kept clear between a cell's picture and labels and the next cell.
constexpr int kCellGap = 60;
constexpr int kLastCategoryRow = 27; // Z
constexpr int kPageStep = 25;
// The sign panel stands to the right of the page and its buttons.
constexpr int kPanelLeft = 5400;
constexpr int kPanelWidth = 3840;
constexpr int kWindowWidth = kPanelLeft + kPanelWidth + 120;

char UpperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string UpperAscii(std::string text) {
    for (char& c : text)
        c = UpperAscii(c);
    return text;
}

} // namespace

Lookup::Lookup(AppContext& context, QWidget* parent) : QDialog(parent), ctx_(context) {
    setObjectName("Lookup");
    setWindowTitle("Lookup");
    resize(TwipsToPixels(kWindowWidth), TwipsToPixels(8832));

    lblLibrary = MakeAt<QLabel>(this, "lblLibrary", 360, 240, 1800, 192, "Label1");
    chkShowTrans =
        MakeAt<QCheckBox>(this, "chkShowTrans", 3000, 240, 1812, 252, "&Show transliteration");
    chkShowTrans->setChecked(true);
    lblCategory = MakeAt<QLabel>(this, "lblCategory", 360, 600, 4800, 240, "Category");

    QFont transliterationFont("Transliteration");
    for (int i = 0; i < kLookupCells; ++i) {
        const int left = 240 + kCellPitchX * (i % 5);
        const int top = 1080 + kCellPitchY * (i / 5);
        picGlyph[i] = new GlyphBox(this, left, top, kCellWidth, kCellWidth);
        picGlyph[i]->setObjectName(QString("picGlyph_%1").arg(i));
        picGlyph[i]->SetBackground(palette().color(QPalette::Base));
        connect(picGlyph[i], &GlyphBox::doubleClicked, this, [this, i] { Pick(i); });
        picGlyph[i]->installEventFilter(this);
        lblGlyph[i] = new QLabel("Glyph", this);
        lblGlyph[i]->setObjectName(QString("lblGlyph_%1").arg(i));
        lblTranslit[i] = new QLabel("Trans", this);
        lblTranslit[i]->setObjectName(QString("lblTranslit_%1").arg(i));
        lblTranslit[i]->setFont(transliterationFont);
        lblTranslit[i]->setStyleSheet("color: blue");
    }

    cmdFirst = MakeAt<QPushButton>(this, "cmdFirst", 240, 7200, 372, 372, "|<");
    cmdPrevcat = MakeAt<QPushButton>(this, "cmdPrevcat", 720, 7200, 372, 372, "<<");
    cmdPrev = MakeAt<QPushButton>(this, "cmdPrev", 1200, 7200, 372, 372, "<");
    cmdNext = MakeAt<QPushButton>(this, "cmdNext", 1680, 7200, 372, 372, ">");
    cmdNextCat = MakeAt<QPushButton>(this, "cmdNextCat", 2160, 7200, 372, 372, ">>");
    cmdLast = MakeAt<QPushButton>(this, "cmdLast", 2640, 7200, 372, 372, ">|");
    // Alt+C reaches the box of a code to go to.
    auto* codeLabel = MakeAt<QLabel>(this, "lblCode", 3060, 7200, 400, 360, "&Code");
    codeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtGlyph = MakeAt<QLineEdit>(this, "txtGlyph", 3480, 7200, 852, 360);
    codeLabel->setBuddy(txtGlyph);
    cmdGo = MakeAt<QPushButton>(this, "cmdGo", 4440, 7200, 495, 375, "&GO");
    auto* transliterationLabel =
        MakeAt<QLabel>(this, "Label1", 240, 7680, 1095, 255, "&Transliteration");
    txtTrans = MakeAt<QLineEdit>(this, "txtTrans", 1320, 7680, 1452, 408);
    transliterationLabel->setBuddy(txtTrans);
    txtTrans->setFont(transliterationFont);
    txtTrans->installEventFilter(this);
    cmdGoTrans = MakeAt<QPushButton>(this, "cmdGoTrans", 3000, 7680, 495, 492, "G&O");
    cmdTypewriter = MakeAt<QPushButton>(this, "cmdTypewriter", 3600, 7680, 852, 492, "T&ypewriter");
    cmdTypewriter->setToolTip("Show Typewriter");
    cmdTypewriter->setEnabled(false);
    cmbCategory = MakeAt<QComboBox>(this, "cmbCategory", 240, 8280, 3972, 315);
    for (const char* name : kCategoryNames)
        cmbCategory->addItem(ToQt(name));
    signPanel = new SignPanel(this);
    PlaceTwips(signPanel, kPanelLeft, 240, kPanelWidth, 8352);

    connect(cmbCategory, &QComboBox::activated, this, [this](int item) {
        lblCategory->setText(cmbCategory->itemText(item));
        ShowCategory(item + 1);
    });
    connect(cmdFirst, &QPushButton::clicked, this, [this] {
        Start = 1;
        ShowPage();
    });
    connect(cmdLast, &QPushButton::clicked, this, [this] { ShowCategory(kLastCategoryRow); });
    connect(cmdNext, &QPushButton::clicked, this, &Lookup::NextPage);
    connect(cmdPrev, &QPushButton::clicked, this, &Lookup::PreviousPage);
    connect(cmdNextCat, &QPushButton::clicked, this, &Lookup::NextCategory);
    connect(cmdPrevcat, &QPushButton::clicked, this, &Lookup::PreviousCategory);
    connect(cmdGo, &QPushButton::clicked, this, &Lookup::GoToCode);
    connect(cmdGoTrans, &QPushButton::clicked, this, &Lookup::GoToTransliteration);
    connect(txtGlyph, &QLineEdit::textChanged, this, [this] { cmdGo->setDefault(true); });
    connect(cmdTypewriter, &QPushButton::clicked, this, &Lookup::TypewriterRequested);

    Start = 1;
    ShowPage();
}

Lookup::~Lookup() {
    // The typewriter must not type into a box that no longer exists.
    if (ctx_.state.TypewriterTarget == txtTrans)
        ctx_.state.TypewriterTarget = nullptr;
}

void Lookup::OfferTypewriter(bool offered) {
    cmdTypewriter->setEnabled(offered);
}

QString Lookup::LibraryCaption() const {
    return ctx_.settings.LibraryIsBasic ? "Basic Library" : "Extended Library";
}

void Lookup::ShowPage() {
    ShowPageFollowingCategory(true);
}

// A page whose first glyph belongs to another category than the one selected is shown from the
// first glyph of its category, as choosing that category in the list would. That jump is taken
// once, so a list whose categories are not grouped cannot make the page chase itself.
void Lookup::ShowPageFollowingCategory(bool followCategory) {
    const GlyphLibrary& lib = ctx_.glyphs;
    Start = std::max(Start, 1);
    if (Start <= lib.MonoliteralCount) {
        ShowMonoliteralPage();
        return;
    }
    lblLibrary->setText(LibraryCaption());
    if (Start > lib.GlyphCount || lib.GlyphList[Start].empty()) {
        ShowEmptyPage(CurrentCategoryRow());
        return;
    }
    const char letter = UpperAscii(lib.GlyphList[Start][0]);
    const int item = static_cast<unsigned char>(letter) - 64;
    if (item >= 0 && item < static_cast<int>(kCategoryNames.size())) {
        lblCategory->setText(cmbCategory->itemText(item));
        if (cmbCategory->currentIndex() != item) {
            SelectCategoryItem(item);
            if (followCategory) {
                Start = lib.CategoryIndex[item + 1].start;
                ShowPageFollowingCategory(false);
                return;
            }
        }
    } else {
        // A code outside "@" and A to Z has no category of its own; show its letter.
        lblCategory->setText(ToQt(std::string(1, letter)));
    }
    int cell = 0;
    for (; cell < kLookupCells; ++cell) {
        const int p = Start + cell;
        if (p > lib.GlyphCount || lib.GlyphList[p].empty() ||
            UpperAscii(lib.GlyphList[p][0]) != letter)
            break;
        FillCell(cell, p);
    }
    HideCellsFrom(cell);
    Displayed = cell;
}

void Lookup::ShowMonoliteralPage() {
    const GlyphLibrary& lib = ctx_.glyphs;
    lblLibrary->setText(LibraryCaption());
    lblCategory->setText(cmbCategory->itemText(0));
    if (cmbCategory->currentIndex() != 0) {
        SelectCategoryItem(0);
        Start = 1;
    }
    int cell = 0;
    for (; cell < kLookupCells; ++cell) {
        const int p = Start + cell;
        if (p > lib.MonoliteralCount || p > lib.GlyphCount)
            break;
        FillCell(cell, p);
    }
    HideCellsFrom(cell);
    Displayed = cell;
}

// A category reached by the list, >>, << or >|. A last category without glyphs starts past the
// end of the list: the window then shows that category with an empty page.
void Lookup::ShowCategory(int row) {
    Start = ctx_.glyphs.CategoryIndex[row].start;
    if (Start > ctx_.glyphs.GlyphCount) {
        ShowEmptyPage(row);
        return;
    }
    ShowPage();
}

void Lookup::ShowEmptyPage(int row) {
    lblLibrary->setText(LibraryCaption());
    SelectCategoryItem(row - 1);
    lblCategory->setText(cmbCategory->itemText(row - 1));
    HideCellsFrom(0);
    Displayed = 0;
}

void Lookup::FillCell(int cell, int position) {
    const std::string& code = ctx_.glyphs.GlyphList[position];
    GlyphBox* pic = picGlyph[cell];
    pic->show();
    const QImage& picture = ctx_.pictures.SharpPicture(ctx_.settings.LibraryIsBasic,
                                                       ctx_.settings.DirectionIsLeft, code);
    if (picture.isNull()) {
        // A listed glyph without a picture file stays pickable as an empty box with its code.
        pic->SetPicture(QImage());
        pic->ResizeTwips(kCellWidth, kCellWidth);
        pic->SetMissingText("?");
    } else {
        pic->SetPicture(picture);
    }
    const UnicodeTables* unicode = UnicodeTablesOf(ctx_.settings.AppFolder, nullptr);
    pic->setToolTip(SignToolTip(DescribeSign(code, unicode, ctx_.tables), unicode));
    QLabel* code_label = lblGlyph[cell];
    code_label->setText(ToQt(code));
    code_label->adjustSize();

    QLabel* trans = lblTranslit[cell];
    trans->hide();
    if (chkShowTrans->isChecked()) {
        std::string value;
        const auto& table = ctx_.tables.PhoneticTable;
        const int last = std::min(ctx_.tables.PhoneticLast, static_cast<int>(table.size()) - 1);
        for (int r = 0; r <= last; ++r) {
            if (table[r].code == code) {
                value = table[r].value;
                break;
            }
        }
        trans->setText(ToQt(value));
        trans->adjustSize();
        trans->show();
    }

    // A picture too tall or too wide for its cell is shown smaller, so that it and its labels
    // stay clear of the next row and column; a pick still takes the whole picture.
    if (!picture.isNull()) {
        int labels = TwipsToPixels(20) + code_label->height();
        if (chkShowTrans->isChecked())
            labels += TwipsToPixels(20) + trans->height();
        const QSize room(TwipsToPixels(kCellPitchX - kCellGap),
                         TwipsToPixels(kCellPitchY - kCellGap) - labels);
        const QSize natural = NaturalSize(picture);
        if (natural.width() > room.width() || natural.height() > room.height())
            pic->resize(natural.scaled(room.expandedTo(QSize(1, 1)), Qt::KeepAspectRatio));
    }

    const int centre = pic->x() + pic->width() / 2;
    code_label->move(centre - code_label->width() / 2,
                     pic->y() + pic->height() + TwipsToPixels(20));
    code_label->show();
    trans->move(centre - trans->width() / 2,
                code_label->y() + code_label->height() + TwipsToPixels(20));
}

void Lookup::HideCellsFrom(int cell) {
    for (int i = cell; i < kLookupCells; ++i) {
        picGlyph[i]->hide();
        lblGlyph[i]->setText("");
        lblTranslit[i]->hide();
    }
}

void Lookup::SelectCategoryItem(int item) {
    const QSignalBlocker quiet(cmbCategory);
    cmbCategory->setCurrentIndex(item);
}

int Lookup::CurrentCategoryRow() const {
    return std::max(cmbCategory->currentIndex(), 0) + 1;
}

// The next page starts after the cells shown; past the end of the list the page stays.
void Lookup::NextPage() {
    if (Start + Displayed <= ctx_.glyphs.GlyphCount)
        Start += Displayed;
    ShowPage();
}

void Lookup::PreviousPage() {
    const GlyphLibrary& lib = ctx_.glyphs;
    if (Start <= lib.MonoliteralCount) {
        Start = 1;
    } else {
        // Step back by the size (at most a page) of the category of the glyph before the page.
        // A code outside "@" and A to Z steps back by a whole page.
        const std::string& before = lib.GlyphList[std::min(Start - 1, lib.GlyphCount)];
        const int row = before.empty() ? -1 : GlyphLibrary::CategoryRowOf(before[0]);
        const int step = row >= 1 ? std::min(lib.CategoryIndex[row].count, kPageStep) : kPageStep;
        Start = std::max(Start - step, 1);
    }
    ShowPage();
}

void Lookup::NextCategory() {
    const GlyphLibrary& lib = ctx_.glyphs;
    int row = 2;
    if (Start > lib.MonoliteralCount) {
        row = std::min(CurrentCategoryRow() + 1, kLastCategoryRow);
        if (Start <= lib.GlyphCount && !lib.GlyphList[Start].empty()) {
            const int own = GlyphLibrary::CategoryRowOf(lib.GlyphList[Start][0]);
            if (own >= 1)
                row = std::min(own + 1, kLastCategoryRow);
        }
    }
    ShowCategory(row);
}

void Lookup::PreviousCategory() {
    const GlyphLibrary& lib = ctx_.glyphs;
    int row = 1;
    if (Start > lib.MonoliteralCount) {
        row = std::max(CurrentCategoryRow() - 1, 1);
        if (Start <= lib.GlyphCount && !lib.GlyphList[Start].empty()) {
            const int own = GlyphLibrary::CategoryRowOf(lib.GlyphList[Start][0]);
            if (own >= 1)
                row = std::max(own - 1, 1);
        }
    }
    ShowCategory(row);
}

void Lookup::GoToCode() {
    const std::string wanted = UpperAscii(FromQt(txtGlyph->text()));
    const GlyphLibrary& lib = ctx_.glyphs;
    for (int p = 1; p <= lib.GlyphCount; ++p) {
        if (lib.GlyphList[p] == wanted) {
            Start = p;
            ShowPage();
            return;
        }
    }
    ctx_.prompt.Message("Hieroglyph not found", "Glyph not found", Buttons::OK, Icon::Exclamation);
}

void Lookup::GoToTransliteration() {
    const std::string wanted = FromQt(txtTrans->text());
    const auto& table = ctx_.tables.PhoneticTable;
    const int last = std::min(ctx_.tables.PhoneticLast, static_cast<int>(table.size()) - 1);
    for (int r = 0; r <= last; ++r) {
        if (table[r].value == wanted) {
            txtGlyph->setText(ToQt(table[r].code));
            GoToCode();
            return;
        }
    }
    ctx_.prompt.Message("Hieroglyph not found", "Glyph not found", Buttons::OK, Icon::Exclamation);
}

void Lookup::Pick(int cell) {
    WindowState& state = ctx_.state;
    state.PickedGlyphCode = FromQt(lblGlyph[cell]->text());
    state.PickedGlyphPosition = cell + Start;
    state.PickedGlyphIndex = cell;
    hide();
}

void Lookup::ShowSignOf(int cell) {
    const std::string code = FromQt(lblGlyph[cell]->text());
    const UnicodeTables* unicode = UnicodeTablesOf(ctx_.settings.AppFolder, nullptr);
    signPanel->ShowSign(SignHtml(DescribeSign(code, unicode, ctx_.tables), unicode));
}

bool Lookup::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtTrans && event->type() == QEvent::FocusIn)
        ctx_.state.TypewriterTarget = txtTrans;
    if (event->type() == QEvent::MouseButtonPress)
        for (int i = 0; i < kLookupCells; ++i)
            if (watched == picGlyph[i])
                ShowSignOf(i);
    return QDialog::eventFilter(watched, event);
}

} // namespace glyphora
