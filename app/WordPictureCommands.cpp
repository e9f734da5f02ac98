// Wiring the word picture export and the glyph borders into the main window's commands.
#include "app/WordPictureCommands.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <vector>

#include "app/MainWindow.h"
#include "print/WordImageExport.h"
#include "ui/Latin1.h"

namespace glyphora {

WordPictureCommands::WordPictureCommands(MainWindow& main) : QObject(&main), main_(main) {}

void WordPictureCommands::Register() {
    main_.SetCommandHandler(Command::CopyWordImage, [this] { CopyImage(); });
    main_.SetCommandHandler(Command::SaveWordImage, [this] { SaveImage(); });
    main_.SetCommandHandler(Command::ShowBorders, [this] { ShowBorders(); });
    if (QAction* item = main_.ActionOf(Command::ShowBorders)) {
        item->setCheckable(true);
        item->setChecked(borders_);
    }
}

void WordPictureCommands::CopyImage() {
    CopyWordImage(*QGuiApplication::clipboard(), main_.WordPicture());
    main_.ShowStatus("Copied the word's picture");
}

void WordPictureCommands::SaveImage() {
    AppContext& context = main_.Context();
    SaveWordImage(main_.WordPicture(), FromQt(main_.GardinerTxt()->text()),
                  context.settings.ImagesFolder, context.dictionary.DictionaryPath(),
                  context.prompt);
}

void WordPictureCommands::ShowBorders() {
    borders_ = !borders_;
    if (QAction* item = main_.ActionOf(Command::ShowBorders)) {
        item->setCheckable(true);
        item->setChecked(borders_);
    }
    std::vector<QLabel*> boxes;
    for (int i = 0; i < kSlotCount; ++i)
        boxes.push_back(main_.mainGlyphPic(i));
    SetGlyphBorders(boxes, borders_);
}

void RegisterWordPictureCommands(MainWindow& main) {
    (new WordPictureCommands(main))->Register();
}

} // namespace glyphora
