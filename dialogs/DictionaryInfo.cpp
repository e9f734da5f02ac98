// The dictionary information window. A dictionary gets a header line when at least one of the
// seven texts is not empty, and loses it when all seven are emptied and confirmed.
#include "dialogs/DictionaryInfo.h"

#include <QCheckBox>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/GlyphFrieze.h"
#include "ui/Latin1.h"
#include "ui/StorableTextValidator.h"

namespace glyphora {

namespace {

constexpr int kFriezeHeight = 44;

// A header line longer than its box shows its beginning, where a name or an author starts.
void ShowFromStart(FieldBox& box, const QString& text) {
    box.setText(text);
    box.setCursorPosition(0);
}

} // namespace

DictionaryInfo::DictionaryInfo(AppContext& context, QWidget* parent)
    : QDialog(parent), context_(context) {
    setObjectName("frmHeader");
    const Dictionary& dictionary = context_.dictionary;
    setWindowTitle(QString::fromLocal8Bit(dictionary.DictionaryPath().c_str()));

    auto* heading = new QLabel("DICTIONARY INFO", this);
    heading->setObjectName("Label5");
    QFont headingFont = heading->font();
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.5);
    headingFont.setBold(true);
    headingFont.setLetterSpacing(QFont::PercentageSpacing, 110);
    heading->setFont(headingFont);
    heading->setAlignment(Qt::AlignCenter);

    auto* grid = new QGridLayout;
    const std::array<std::pair<const char*, const char*>, 4> labels{{{"Label2", "Dictionary &Name"},
                                                                     {"Label1", "&Author"},
                                                                     {"Label3", "&Modified"},
                                                                     {"Label4", "&e-mail"}}};
    for (int i = 0; i < kFieldCount; ++i) {
        // Header texts have any length, and a cut one would go back into the header with OK.
        auto* box = new FieldBox(this);
        ShowFromStart(*box, ToQt(dictionary.DictionaryHeader()[static_cast<std::size_t>(i)]));
        box->setObjectName(QString("txtHeader_%1").arg(i));
        KeepStorable(box, false, context_.settings.AppFolder, context_.prompt);
        box->setMinimumWidth(300);
        boxes_[static_cast<std::size_t>(i)] = box;
        if (i < static_cast<int>(labels.size())) {
            auto* label = new QLabel(labels[static_cast<std::size_t>(i)].second, this);
            label->setObjectName(labels[static_cast<std::size_t>(i)].first);
            label->setBuddy(box);
            grid->addWidget(label, i, 0);
        }
        grid->addWidget(box, i, 1);
    }

    auto* chkShowInfo = new QCheckBox("&Show this again (may change in Preferences)", this);
    chkShowInfo->setObjectName("chkShowInfo");
    chkShowInfo->setChecked(context_.settings.ShowDictionaryInfo);
    connect(chkShowInfo, &QCheckBox::clicked, this,
            [this](bool ticked) { context_.settings.ShowDictionaryInfo = ticked; });

    auto* ok = new QPushButton("&OK", this);
    ok->setObjectName("Command1");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &DictionaryInfo::Confirm);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(chkShowInfo);
    bottom->addStretch();
    bottom->addWidget(ok);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, kFriezeHeight + 10, 18, kFriezeHeight + 10);
    layout->addWidget(heading);
    layout->addSpacing(6);
    layout->addLayout(grid);
    layout->addSpacing(6);
    layout->addLayout(bottom);
    setFixedSize(sizeHint());
}

void DictionaryInfo::SetBoxTexts(const HeaderTexts& texts) {
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        ShowFromStart(*boxes_[i], ToQt(texts[i]));
}

void DictionaryInfo::Confirm() {
    const std::string name = FromQt(boxes_[0]->text());
    if (name == "R" || name == "L") {
        context_.prompt.Message("First field cannot be 'L' or 'R'", "", Buttons::OK, Icon::Warning);
        boxes_[0]->clear();
        return;
    }
    accept();
}

HeaderTexts DictionaryInfo::Texts() const {
    HeaderTexts texts;
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        texts[i] = FromQt(boxes_[i]->text());
    return texts;
}

void DictionaryInfo::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintWindowGround(painter, rect());
    PaintGlyphFrieze(painter, QRect(0, 4, width(), kFriezeHeight), context_.pictures);
    PaintGlyphFrieze(painter, QRect(0, height() - kFriezeHeight - 4, width(), kFriezeHeight),
                     context_.pictures);
}

} // namespace glyphora
