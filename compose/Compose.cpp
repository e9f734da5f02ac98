// The Compose window's slots, library options, pick, drag, Delete key, Delete Last and Cancel.
#include "compose/Compose.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>
#include <limits>
#include <vector>

#include "compose/GlyphBox.h"
#include "compose/HieroglyphInput.h"
#include "compose/Lookup.h"
#include "compose/WaitWhileVisible.h"
#include "glyphs/ComposedOutput.h"
#include "glyphs/GlyphListFile.h"
#include "glyphs/NotationToGlyphs.h"
#include "glyphs/QuadratGrouper.h"
#include "ui/Latin1.h"
#include "ui/PlaceTwips.h"
#include "ui/ScreenPlacement.h"
#include "ui/Twips.h"

namespace glyphora {
namespace {

constexpr int kDesignWidth = 6744;
constexpr int kDesignHeight = 6876;
constexpr int kMinimumWidth = 6960;
constexpr int kSlotSize = 612;
constexpr int kLastSlot = kSlotCount - 1;

// Slot i of the grid: 7 columns and 3 rows.
QRect SlotGridCell(int slot) {
    return {120 + 960 * (slot % 7), 720 + 720 * (slot / 7), kSlotSize, kSlotSize};
}

} // namespace

Compose::Compose(AppContext& context, const ShownArrangement& shown, QWidget* parent)
    : QDialog(parent), ctx_(context) {
    setObjectName("Compose");
    setWindowTitle("Compose");

    menuBar = new QMenuBar(this);
    mnuLibrary = menuBar->addMenu("&Library");
    mnuLibrary->setObjectName("mnuLibrary");
    mnuBasic = mnuLibrary->addAction("Basic");
    mnuBasic->setObjectName("mnuBasic");
    mnuBasic->setCheckable(true);
    mnuExtended = mnuLibrary->addAction("Extended");
    mnuExtended->setObjectName("mnuExtended");
    mnuExtended->setCheckable(true);
    menuBar->adjustSize();

    client = new QWidget(this);
    client->setObjectName("client");
    client->setGeometry(0, menuBar->height(), TwipsToPixels(kDesignWidth),
                        TwipsToPixels(kDesignHeight));

    Frame1 = MakeAt<QGroupBox>(client, "Frame1", 120, 120, 3612, 495, "Library");
    Frame1->setToolTip("Select Basic or Extended Library");
    OptBasic = MakeAt<QRadioButton>(Frame1, "OptBasic", 720, 120, 972, 255, "&Basic");
    OptBasic->setToolTip("Select Basic Library");
    OptBasic->setChecked(true);
    OptExtended = MakeAt<QRadioButton>(Frame1, "OptExtended", 2040, 120, 1095, 255, "E&xtended");
    OptExtended->setToolTip("Select Extended Library");
    cmdDelLast = MakeAt<QPushButton>(client, "cmdDelLast", 4200, 240, 1092, 372, "&Delete Last");
    cmdDelLast->setAutoDefault(false);

    ComposeShp = MakeAt<QFrame>(client, "ComposeShp", 120, 3000, 6372, 2532);
    ComposeShp->setFrameShape(QFrame::Box);
    ComposeShp->setAttribute(Qt::WA_TransparentForMouseEvents);

    for (int i = 0; i < kSlotCount; ++i) {
        GlyphPic[i] = new GlyphBox(client, SlotGridCell(i).left(), SlotGridCell(i).top(), kSlotSize,
                                   kSlotSize);
        GlyphBox* box = GlyphPic[i];
        box->setObjectName(QString("GlyphPic_%1").arg(i));
        box->setToolTip("Double-Click to choose a Glyph");
        box->SetDraggable(true);
        connect(box, &GlyphBox::doubleClicked, this, [this, i] { Pick(i); });
        connect(box, &GlyphBox::dragFinished, this, [this, i] { RecordDrag(i); });
        connect(box, &GlyphBox::deleteKeyPressed, this, [this, i] { DeleteKey(i); });
        if (i == 0)
            MakeTarget(0, ButtonFace());
        else
            MakeInactive(i);
    }

    // The notation labels keep a notation of any length whole but lay out only its start.
    RichGardinerlbl = MakeAt<LongTextLabel>(client, "RichGardinerlbl", 120, 5520, 5655, 615);
    RichGardinerlbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    MdC = MakeAt<QLabel>(client, "MdC", 120, 5760, 495, 255, "&MdC:");
    txtMdC = MakeAt<QLineEdit>(client, "txtMdC", 720, 5760, 5175, 285);
    MdC->setBuddy(txtMdC);
    AcceptHieroglyphs(txtMdC, ctx_.settings.AppFolder, ctx_.prompt);
    cmdGet = MakeAt<QPushButton>(client, "cmdGet", 6000, 5760, 495, 375, "&Get");
    cmdGet->setAutoDefault(false);
    // Enter in the notation box gets the glyphs typed there instead of pressing OK.
    txtMdC->installEventFilter(this);
    chkGroupQuadrats = MakeAt<QCheckBox>(client, "chkGroupQuadrats", 120, 6420, 2300, 255,
                                         tr("Group into &quadrats"));
    chkGroupQuadrats->setToolTip(
        tr("Get groups signs typed in a row into quadrats, as their proportions suggest"));
    chkGroupQuadrats->setChecked(ctx_.settings.Remembered.GroupTypedSigns);
    Gardinerlbl = MakeAt<LongTextLabel>(client, "Gardinerlbl", 120, 6120, 5655, 255);
    Gardinerlbl->setText("Gardiner:");
    OkCmd = MakeAt<QPushButton>(client, "OkCmd", 2520, 6360, 732, 372, "&OK");
    OkCmd->setDefault(true);
    cmdCancel = MakeAt<QPushButton>(client, "cmdCancel", 3600, 6360, 732, 372, "&Cancel");
    cmdCancel->setAutoDefault(false);

    connect(cmdDelLast, &QPushButton::clicked, this, &Compose::DeleteLast);
    connect(cmdGet, &QPushButton::clicked, this, &Compose::Get);
    connect(chkGroupQuadrats, &QCheckBox::toggled, this,
            [this](bool ticked) { ctx_.settings.Remembered.GroupTypedSigns = ticked; });
    connect(OkCmd, &QPushButton::clicked, this, &Compose::Ok);
    connect(cmdCancel, &QPushButton::clicked, this, &Compose::Cancel);
    // Selecting an option runs its handler, whether the user or the program selects it.
    connect(OptBasic, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            SwitchLibrary(true, false);
    });
    connect(OptExtended, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            SwitchLibrary(false, false);
    });
    connect(mnuBasic, &QAction::triggered, this, [this] { SwitchLibrary(true, true); });
    connect(mnuExtended, &QAction::triggered, this, [this] { SwitchLibrary(false, true); });

    resize(TwipsToPixels(kDesignWidth), menuBar->height() + TwipsToPixels(kDesignHeight));
    setMinimumWidth(TwipsToPixels(kMinimumWidth));
    Load(shown);
}

Compose::~Compose() = default;

QColor Compose::ButtonFace() const {
    return palette().color(QPalette::Button);
}
QColor Compose::ApplicationWorkspace() const {
    return QColor(0xAB, 0xAB, 0xAB);
}

void Compose::Load(const ShownArrangement& shown) {
    TotSelected = 0;
    ctx_.state.ComposedNotation.clear();
    ctx_.state.ComposedEnrichedNotation.clear();
    dialogOk_ = false;
    SyncLibraryMarks();
    for (int i = 0; i < kSlotCount; ++i)
        DesignGeometry[i] = SlotGridCell(i);

    GlyphSlots& table = SlotsOf(ctx_);
    if (!shown.editing) {
        table.Clear();
    } else {
        const QRect area = ComposeAreaTwips();
        const int dLeft = area.left() - shown.dispAreaLeft;
        const int dTop = area.top() - shown.dispAreaTop;
        const QColor active = GlyphPic[0]->Background();
        for (int i = 0; i < kSlotCount; ++i) {
            GlyphSlot& slot = table.slot[i];
            if (!slot.Filled())
                continue;
            SetSlotPicture(i, shown.pictures[i]);
            slot.left = shown.positions[i].x() + dLeft;
            slot.top = shown.positions[i].y() + dTop;
            GlyphPic[i]->MoveTwips(slot.left, slot.top);
            MakeTarget(i, active);
            ++TotSelected;
            if (i < kLastSlot)
                MakeTarget(i + 1, active);
        }
        Gardinerlbl->setText("Gardiner: " + ToQt(shown.gardinerNotation));
    }
}

Lookup* Compose::LookupWindow() const {
    return lookup_.data();
}

int Compose::WidthTwips() const {
    return PixelsToTwips(width());
}

void Compose::SetWidthTwips(int twips) {
    resize(TwipsToPixels(twips), height());
    LayOutForWidth(twips);
}

void Compose::OfferTypewriter(bool offered) {
    typewriterOffered_ = offered;
    if (lookup_)
        lookup_->OfferTypewriter(offered);
}

QRect Compose::ComposeAreaTwips() const {
    return composeArea_;
}

// The composition area, the notation box and the Get button follow the window's width.
void Compose::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    LayOutForWidth(WidthTwips());
}

void Compose::LayOutForWidth(int twips) {
    int w = twips;
    if (w < kMinimumWidth) {
        w = kMinimumWidth;
        resize(TwipsToPixels(w), height());
    }
    client->resize(TwipsToPixels(w), client->height());
    composeArea_.setWidth(w - 500);
    ComposeShp->resize(TwipsToPixels(composeArea_.width()), ComposeShp->height());
    cmdGet->move(TwipsToPixels(w - 900), cmdGet->y());
    txtMdC->resize(TwipsToPixels(w - 1800), txtMdC->height());
}

void Compose::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Activate();
}

void Compose::Activate() {
    SyncLibraryMarks();
}

bool Compose::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtMdC && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Get();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The menu marks and the options are both set from LibraryIsBasic. They only show the library in
// use: that is no choice of the user's, so no list is loaded and ExtendedChosen stays as it is.
void Compose::SyncLibraryMarks() {
    const bool basic = ctx_.settings.LibraryIsBasic;
    mnuBasic->setChecked(basic);
    mnuExtended->setChecked(!basic);
    const QSignalBlocker basicBlocker(OptBasic);
    const QSignalBlocker extendedBlocker(OptExtended);
    (basic ? OptBasic : OptExtended)->setChecked(true);
}

// The options leave the menu marks alone and the menu items leave the options alone; the next
// activation brings both back in line. The glyphs already placed stay as they are.
void Compose::SwitchLibrary(bool basic, bool fromMenu) {
    // A library whose list is missing is not taken: the one in use stays, marks and all.
    if (!SwitchGlyphList(ctx_.glyphs, ctx_.settings.AppFolder, basic, ctx_.settings.LibraryIsBasic,
                         ctx_.prompt)) {
        SyncLibraryMarks();
        return;
    }
    if (fromMenu) {
        mnuBasic->setChecked(basic);
        mnuExtended->setChecked(!basic);
    }
    ctx_.settings.LibraryIsBasic = basic;
    if (!basic)
        extendedChosen_ = true;
    DestroyLookup();
    if (fromMenu && !basic)
        ctx_.prompt.Beep();
}

// Glyphs taken from the Extended list make the word an Extended one, also one that was Basic.
void Compose::MarkExtendedGlyphs() {
    if (!ctx_.settings.LibraryIsBasic)
        extendedChosen_ = true;
}

void Compose::DestroyLookup() {
    delete lookup_.data();
}

void Compose::SetSlotPicture(int slot, const QImage& picture) {
    GlyphBox* box = GlyphPic[slot];
    box->SetPicture(picture);
    const GlyphSlot& s = SlotsOf(ctx_).slot[slot];
    box->SetMissingText(picture.isNull() && s.Filled() ? ToQt(s.code) : QString());
}

void Compose::MakeTarget(int slot, const QColor& background) {
    GlyphPic[slot]->setEnabled(true);
    GlyphPic[slot]->SetBackground(background);
}

void Compose::MakeInactive(int slot) {
    GlyphPic[slot]->setEnabled(false);
    GlyphPic[slot]->SetBackground(ApplicationWorkspace());
}

void Compose::ResetToDesign(int slot) {
    const QRect& g = DesignGeometry[slot];
    PlaceTwips(GlyphPic[slot], g.left(), g.top(), g.width(), g.height());
}

// While the lookup window is open for a pick, this window takes no other command: its
// controls and menu are disabled and it cannot be closed.
void Compose::Pick(int slot) {
    if (picking_)
        return;
    picking_ = true;
    WindowState& state = ctx_.state;
    if (!lookup_) {
        lookup_ = new Lookup(ctx_, this);
        lookup_->OfferTypewriter(typewriterOffered_);
        connect(lookup_, &Lookup::TypewriterRequested, this, &Compose::TypewriterRequested);
    }
    const QPointer<QLineEdit> previousTarget = state.TypewriterTarget;
    state.TypewriterTarget = lookup_->txtTrans;
    client->setEnabled(false);
    menuBar->setEnabled(false);
    // Twice the scale makes it taller than many screens: it scrolls there.
    ScrollWhenLargerThanScreen(*lookup_);
    lookup_->show();
    KeepOnScreen(*lookup_, *this);
    lookup_->raise();
    lookup_->activateWindow();
    WaitWhileVisible(lookup_);
    client->setEnabled(true);
    menuBar->setEnabled(true);
    state.TypewriterTarget = previousTarget.data();
    picking_ = false;

    // Closing the lookup window without a pick repeats the previous pick.
    const int cell = state.PickedGlyphIndex;
    const QImage picture =
        lookup_ && cell >= 0 && cell < kLookupCells ? lookup_->picGlyph[cell]->Picture() : QImage();
    GlyphSlot& s = SlotsOf(ctx_).slot[slot];
    s.position = state.PickedGlyphPosition;
    s.code = state.PickedGlyphCode;
    MarkExtendedGlyphs();
    SetSlotPicture(slot, picture);
    GlyphPic[slot]->setCursor(Qt::SizeAllCursor);
    if (slot < kLastSlot)
        MakeTarget(slot + 1, GlyphPic[slot]->Background());
    ++TotSelected;
    Gardinerlbl->setText(Gardinerlbl->text() + "- " + ToQt(state.PickedGlyphCode));
}

void Compose::RecordDrag(int slot) {
    GlyphSlot& s = SlotsOf(ctx_).slot[slot];
    s.left = GlyphPic[slot]->LeftTwips();
    s.top = GlyphPic[slot]->TopTwips();
}

// The glyphs after the removed one keep their places on screen and move one index down; the
// first empty slot becomes the target. TotSelected is left as it is.
void Compose::DeleteKey(int slot) {
    GlyphSlots& table = SlotsOf(ctx_);
    if (slot < kLastSlot) {
        for (int k = slot + 1; k < kSlotCount; ++k) {
            GlyphSlot& to = table.slot[k - 1];
            const GlyphSlot& from = table.slot[k];
            to.position = from.position;
            to.left = from.left;
            to.top = from.top;
            to.code = from.code;
            SetSlotPicture(k - 1, GlyphPic[k]->Picture());
            GlyphPic[k - 1]->move(GlyphPic[k]->pos());
        }
        table.slot[kLastSlot] = GlyphSlot{};
        SetSlotPicture(kLastSlot, QImage());
        int first = 0;
        while (first < kSlotCount && table.slot[first].Filled())
            ++first;
        for (int k = first; k < kSlotCount; ++k) {
            MakeInactive(k);
            ResetToDesign(k);
            GlyphPic[k]->unsetCursor();
        }
        if (first < kSlotCount)
            MakeTarget(first, ButtonFace());
        return;
    }
    table.slot[kLastSlot] = GlyphSlot{};
    SetSlotPicture(kLastSlot, QImage());
    MakeTarget(kLastSlot, ButtonFace());
    ResetToDesign(kLastSlot);
    GlyphPic[kLastSlot]->unsetCursor();
}

// Every slot empty, the first one the target, as a new word starts.
void Compose::ClearSlots() {
    SlotsOf(ctx_).Clear();
    for (int i = 0; i < kSlotCount; ++i) {
        SetSlotPicture(i, QImage());
        ResetToDesign(i);
        GlyphPic[i]->unsetCursor();
        if (i == 0)
            MakeTarget(0, ButtonFace());
        else
            MakeInactive(i);
    }
    TotSelected = 0;
}

void Compose::DeleteLast() {
    const int n = TotSelected;
    if (n <= 1)
        return;
    if (n <= kLastSlot)
        MakeInactive(n);
    TotSelected = n - 1;
    if (n - 1 <= kLastSlot) {
        const int slot = n - 1;
        ResetToDesign(slot);
        SlotsOf(ctx_).slot[slot] = GlyphSlot{};
        SetSlotPicture(slot, QImage());
        GlyphPic[slot]->unsetCursor();
    }
}

// The typed codes and sound values replace the glyphs placed: they fill the slots from slot 0
// and are lined up in the middle of the composition area, in one row or in quadrats where ":"
// and "*" group them. The area widens (with the window) when they are wider than it.
void Compose::Get() {
    WindowState& state = ctx_.state;
    const auto found =
        NotationToGroupedGlyphs(FromQt(txtMdC->text()), ctx_.glyphs, ctx_.tables, ctx_.prompt);
    if (!found)
        return;
    ClearSlots();
    MarkExtendedGlyphs();
    state.PickedGlyphCode.clear();
    state.PickedGlyphPosition = found->glyphs.empty() ? 0 : found->glyphs.back().position;
    GlyphSlots& table = SlotsOf(ctx_);
    const int placed = PlaceFoundGlyphs(found->glyphs, table);
    const bool basic = ctx_.settings.LibraryIsBasic;
    const bool left = ctx_.settings.DirectionIsLeft;
    for (int i = 0; i < placed; ++i) {
        SetSlotPicture(i, ctx_.pictures.SharpPicture(basic, left, table.slot[i].code));
        GlyphPic[i]->setCursor(Qt::SizeAllCursor);
        if (i < kLastSlot)
            MakeTarget(i + 1, GlyphPic[i]->Background());
    }
    TotSelected = placed;

    std::vector<PictureSize> boxes;
    for (int i = 0; i < std::max(placed, 1); ++i)
        boxes.push_back({GlyphPic[i]->WidthTwips(), GlyphPic[i]->HeightTwips()});
    // Signs typed in a row, without ":" or "*", are grouped as their pictures' proportions
    // suggest when the box asks for it; a grouping typed by hand stands as typed.
    std::vector<SignJoin> joins = found->joins;
    if (chkGroupQuadrats->isChecked() &&
        std::all_of(joins.begin(), joins.end(), [](SignJoin j) { return j == SignJoin::NewGroup; }))
        joins = GroupingJoins(std::span(boxes).first(static_cast<std::size_t>(placed)),
                              ctx_.pictures.HeightTwips(basic, left, "A1"));
    const auto arrange = [&] {
        const QRect area = ComposeAreaTwips();
        return ArrangeGroups(ComposeArea{area.left(), area.top(), area.width(), area.height()},
                             boxes, joins, placed, left);
    };
    std::vector<SlotPoint> points = arrange();
    int rowLeft = std::numeric_limits<int>::max();
    int rowRight = std::numeric_limits<int>::min();
    for (int i = 0; i < placed && i < static_cast<int>(points.size()); ++i) {
        rowLeft = std::min(rowLeft, points[i].left);
        rowRight = std::max(rowRight, points[i].left + boxes[i].width);
    }
    constexpr int kRowMargin = 240;
    if (placed > 0 && rowRight - rowLeft + kRowMargin > ComposeAreaTwips().width()) {
        SetWidthTwips(rowRight - rowLeft + kRowMargin + 500);
        points = arrange();
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        table.slot[i].left = points[i].left;
        table.slot[i].top = points[i].top;
        GlyphPic[i]->MoveTwips(points[i].left, points[i].top);
    }
}

// The arrangement becomes the word's notations and size. The boxes stay where they are; only
// their pictures follow the slots into reading order.
void Compose::Ok() {
    if (picking_)
        return;
    ComposeBoxes boxes;
    std::array<QImage, kSlotCount> pictures;
    for (int i = 0; i < kSlotCount; ++i) {
        boxes.size[i] = {GlyphPic[i]->WidthTwips(), GlyphPic[i]->HeightTwips()};
        pictures[i] = GlyphPic[i]->Picture();
    }
    const ComposedWord word =
        ComposeWord(SlotsOf(ctx_), boxes, TotSelected, ctx_.settings.DirectionIsLeft);
    dialogOk_ = word.DialogOK;
    if (word.DialogOK) {
        for (int i = 0; i < kSlotCount; ++i)
            SetSlotPicture(i, pictures[boxes.picture[i]]);
        ctx_.state.ComposedNotation = word.ComposedNotation;
        ctx_.state.ComposedEnrichedNotation = word.ComposedEnrichedNotation;
        RichGardinerlbl->setText(ToQt(word.ComposedEnrichedNotation));
        Gardinerlbl->setText(ToQt(word.ComposedNotation));
    }
    hide();
}

void Compose::Cancel() {
    if (picking_)
        return;
    dialogOk_ = false;
    hide();
}

void Compose::reject() {
    Cancel();
}

void Compose::closeEvent(QCloseEvent* event) {
    if (picking_) {
        event->ignore();
        return;
    }
    dialogOk_ = false;
    QDialog::closeEvent(event);
}

} // namespace glyphora
