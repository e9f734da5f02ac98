// The about window, on a pale ground between two friezes of glyphs, with the licences.
#include "dialogs/About.h"

#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/Licences.h"
#include "ui/GlyphFrieze.h"
#include "ui/Version.h"

namespace glyphora {

namespace {

constexpr int kFriezeHeight = 52;

QLabel* Line(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// A display serif for the title when the system has one, the ordinary serif otherwise.
QFont TitleFont(const QFont& base) {
    QFont font = base;
    const QStringList families = QFontDatabase::families();
    for (const char* family : {"Noto Serif Display", "Gentium Plus", "DejaVu Serif"}) {
        if (families.contains(family)) {
            font.setFamily(family);
            break;
        }
    }
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(base.pointSizeF() * 3);
    font.setLetterSpacing(QFont::PercentageSpacing, 108);
    return font;
}

} // namespace

About::About(AppContext& context, QWidget* parent) : QDialog(parent), context_(context) {
    setObjectName("About");
    setWindowTitle("About Glyphora");

    auto* title = Line(this, "Label1", "Glyphora");
    title->setFont(TitleFont(font()));
    title->setStyleSheet("color: #1f3b63;");
    auto* subtitle =
        Line(this, "Label2", "Flash-card trainer and computerized dictionary of hieroglyphics");
    auto* version = Line(this, "lblVersion", QString("Version: %1").arg(ProgramVersion().c_str()));
    auto* author = Line(this, "Label3", "The Glyphora developers");
    auto* mail = Line(this, "Label4", "glyphora@users.noreply.example");
    auto* web = Line(this, "Label6", "https://glyphora.example");
    for (QLabel* label : {mail, web})
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* licence = Line(this, "lblLicence",
                         tr("Free software under the GNU General Public License, version 3 or "
                            "later; it comes with no warranty."));
    licence->setWordWrap(true);

    auto* chkShowAbout = new QCheckBox("&Show this again (may change in Preferences)", this);
    chkShowAbout->setObjectName("chkShowAbout");
    chkShowAbout->setChecked(context_.settings.ShowAbout);
    connect(chkShowAbout, &QCheckBox::clicked, this,
            [this](bool ticked) { context_.settings.ShowAbout = ticked; });

    // After the check box, which has the focus first: the program's licence and the notices of
    // what it ships from others, as installed.
    auto* cmdLicences = new QPushButton(tr("&Licences"), this);
    cmdLicences->setObjectName("cmdLicences");
    connect(cmdLicences, &QPushButton::clicked, this, [this] {
        if (!licences_) {
            licences_ = new Licences(context_.settings.AppFolder, this);
            licences_->setAttribute(Qt::WA_DeleteOnClose);
        }
        licences_->show();
        licences_->raise();
    });
    auto* cmdAboutQt = new QPushButton(tr("About &Qt"), this);
    cmdAboutQt->setObjectName("cmdAboutQt");
    connect(cmdAboutQt, &QPushButton::clicked, this, [this] { QMessageBox::aboutQt(this); });

    auto* cmdOK = new QPushButton("&OK", this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(chkShowAbout);
    bottom->addStretch();
    bottom->addWidget(cmdLicences);
    bottom->addWidget(cmdAboutQt);
    bottom->addWidget(cmdOK);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, kFriezeHeight + 14, 24, kFriezeHeight + 14);
    layout->addWidget(title);
    layout->addWidget(subtitle);
    layout->addSpacing(10);
    layout->addWidget(version);
    layout->addSpacing(10);
    layout->addWidget(author);
    layout->addWidget(mail);
    layout->addWidget(web);
    layout->addSpacing(10);
    layout->addWidget(licence);
    layout->addSpacing(12);
    layout->addLayout(bottom);
    setFixedSize(sizeHint());
}

void About::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintWindowGround(painter, rect());
    PaintGlyphFrieze(painter, QRect(0, 6, width(), kFriezeHeight), context_.pictures);
    PaintGlyphFrieze(painter, QRect(0, height() - kFriezeHeight - 6, width(), kFriezeHeight),
                     context_.pictures);
}

} // namespace glyphora
